#pragma once
// The main window: an MDI frame holding the project's child windows, the
// File menu with its commands and recent files, the toolbar, the status
// text and the project's modified state. It is the host the project and
// stage code reach the windows through.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/run/main_graphs.h"
#include "app/shell/recent_files.h"
#include "project/main_services.h"
#include "project/stage_host.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class TDlgStaged;

namespace app {

class TMainForm final : public QMainWindow, public TMainHost, public TStageHost {
  Q_OBJECT

 public:
  // The main window is the host of the project and stage code while it lives.
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Once, before the window first shows: the settings, then the project
  // named by the first argument (".kv4d" added when it holds no ".") or a
  // new one, then the caption.
  void FormShow(const std::vector<std::string>& arguments);

  // The Computation menu's "Run Analysis"; a failure is shown, never thrown.
  void CompRunClick();

  // File commands. Each first commits the active child window.
  void FileNewClick();
  void FileOpenClick();
  // True when the project was written.
  bool FileSaveClick();
  bool FileSaveAsClick();
  void FileExitClick();
  // A recent-file entry (0 the most recent).
  void RecentFileClick(int entry);
  // A file dropped on the window, after the drop has ended.
  void OpenDroppedFile(const std::string& fileName);

  // "Do you want to save any changes?" when the project is modified; true
  // when the command that asks may go on.
  bool QuerySaveChanges();
  // Replaces the project by the file's. dialogFilterIndex: the open
  // dialog's filter when the file was chosen there.
  void OpenFileName(const std::string& fileName, std::optional<int> dialogFilterIndex);

  // TMainHost
  void CloseAllChildren() override;
  void DeactivateActiveChild() override;
  // TStageHost
  void SetStatusText(const std::string& text) override;
  void SetStageMenuVisible(bool visible) override;
  void ShowStageButtons(const TStageButtonState& state) override;

  QMdiArea* MdiArea() const { return mdiArea_; }
  QMenu* FileMenu() const { return fileMenu_; }
  // "&Stage Construction", shown while the project has stages.
  QMenu* StageMenu() const { return stageMenu_; }
  QMenu* ComputationMenu() const { return computationMenu_; }
  QToolBar* ToolBar() const { return toolBar_; }
  std::string StatusText() const;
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
  void CreateFileMenu();
  void CreateToolBar();
  void CreateStageButtons();
  void RefreshRecentItems();
  void SetCaption();
  void UpdatePrevFile(const std::string& fileName);
  void UpdateRegistry();
  bool Save();
  bool SaveAs();
  void ReadFile(const std::string& fileName, std::optional<int> dialogFilterIndex);
  void FinishNewProject();
  // Status text, Stage Construction menu and stage buttons for the project.
  void ShowStageControls();

  QMdiArea* mdiArea_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* stageMenu_ = nullptr;
  QMenu* computationMenu_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* statusText_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  std::array<QAction*, TRecentFiles::kSize> recentItems_{};
  QAction* stageSeparator_ = nullptr;
  std::array<QAction*, kMaxStages> stageButtons_{};
  std::string editorPath_;
  bool resultsLoaded_ = false;
  // A project read only in part is saved under a name the user confirms.
  bool saveNeedsName_ = false;
  TRecentFiles recentFiles_;
  TMainGraphs graphs_;
};

}  // namespace app
