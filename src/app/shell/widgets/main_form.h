#pragma once
// The main window: an MDI frame holding the project's child windows, with
// its menus and toolbar (one action per command), the status text, the
// recent files and the results of the last run.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/run/main_graphs.h"
#include "app/shell/commands.h"
#include "app/shell/recent_files.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class TDlgStaged;

namespace app {

class TMainActions;
class TShellHost;
class TWindowMenu;

class TMainForm final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Once, before the window first shows: the settings, then the project
  // named by the first argument (".kv4d" added when it holds no ".") or a
  // new one, then the caption. The arguments as the program was given them.
  void FormShow(const QStringList& arguments);

  // The commands' handlers. Run through their actions (Action(...)->
  // trigger()), those that act on the project commit the active child first.
  void FileNewClick();
  void FileOpenClick();
  // True when the project was written.
  bool FileSaveClick();
  bool FileSaveAsClick();
  void FileExitClick();
  // A recent-file entry (0 the most recent).
  void RecentFileClick(int entry);
  // A file dropped on the window, after the drop has ended; commits first.
  void OpenDroppedFile(const std::string& fileName);
  void CompRunClick();

  // "Do you want to save any changes?" when the project is modified; true
  // when the command that asks may go on.
  bool QuerySaveChanges();
  // Where a file to open was named.
  enum class TOpenRoute { Menu, CommandLine };
  // Replaces the project by the file's, on the one road every opening
  // takes. dialogFilterIndex: the open dialog's filter when the file was
  // chosen there. Opened from the command line, the file gives no notice
  // and does not join the recent files.
  void OpenFileName(const std::string& fileName, std::optional<int> dialogFilterIndex,
                    TOpenRoute route = TOpenRoute::Menu);

  // Has the active child commit its edits, when it has a deactivate handler;
  // false when it refused them (and said why).
  bool DeactivateActiveChild();
  // Asks each child window, first to last, to close.
  void CloseAllChildren();

  // The command's action; nullptr for a command the window does not offer.
  QAction* Action(TCommand command) const;
  // Every action, sub-menu and the stage controls follow the project's
  // state as it stands now.
  void RefreshCommandStates();

  QMdiArea* MdiArea() const { return mdiArea_; }
  QMenu* FileMenu() const { return fileMenu_; }
  // "&Stage Construction", shown while the project has stages.
  QMenu* StageMenu() const { return stageMenu_; }
  QMenu* ComputationMenu() const { return computationMenu_; }
  QToolBar* ToolBar() const { return toolBar_; }
  std::string StatusText() const;
  void SetStatusText(const std::string& text);
  const TRecentFiles& RecentFiles() const { return recentFiles_; }
  // Empty: documents open with the desktop's opener.
  const std::string& EditorPath() const { return editorPath_; }
  void SetEditorPath(const std::string& path) { editorPath_ = path; }
  // Reads the engine's plot-data file into the graphs and the project's
  // results; the outcome becomes the results flag.
  bool ReadPlotFile(const std::string& plotFileName, bool reportErrors);
  bool ResultsLoaded() const { return resultsLoaded_; }
  TMainGraphs& Graphs() { return graphs_; }

  // The stage-count dialog while it is open.
  QPointer<TDlgStaged> StagedDialog;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BindCommands();
  void BindDataAndOptions();
  void CreateMenus();
  void CreateToolBar();
  QMenu* AddMenu(const char* name, const char* caption, bool commits);
  // The active child's own menu (a graph window's "&Plot") stands between
  // Options and Stage Construction while that child is active.
  void ShowChildMenu(QMdiSubWindow* window);
  void RefreshRecentItems();
  void SetCaption();
  void UpdatePrevFile(const std::string& fileName);
  void UpdateRegistry();
  bool Save();
  bool SaveAs();
  void ReadFile(const std::string& fileName, std::optional<int> dialogFilterIndex, TOpenRoute route);
  void FinishNewProject();
  void ShowStageCountDialog(bool modal);
  // Status text and stage controls for the project.
  void ShowStageControls();

  QMdiArea* mdiArea_ = nullptr;
  std::unique_ptr<TShellHost> host_;
  TMainActions* actions_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* soilLayerDataMenu_ = nullptr;
  QMenu* dataLoadingMenu_ = nullptr;
  QMenu* earthPressureMenu_ = nullptr;
  QMenu* stageMenu_ = nullptr;
  QMenu* computationMenu_ = nullptr;
  TWindowMenu* windowMenu_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QAction* stageSeparator_ = nullptr;
  QPointer<QAction> childMenu_;
  QLabel* statusText_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  std::vector<QAction*> recentItems_;
  std::string editorPath_;
  bool resultsLoaded_ = false;
  // A project read only in part is saved under a name the user confirms.
  bool saveNeedsName_ = false;
  TRecentFiles recentFiles_;
  // Last: the graphs go first and free their open windows while the rest
  // of the window still stands.
  TMainGraphs graphs_;
};

}  // namespace app
