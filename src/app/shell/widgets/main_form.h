#pragma once
// The main window, only the frame: an MDI area holding the project's child
// windows, its menus and toolbar (one action per command), the status bar,
// dropped files and closing. The File commands, the results of the last run
// and the services the program registers each live in their own unit.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <string>
#include <vector>

#include "app/run/run_results.h"
#include "app/shell/commands.h"
#include "app/shell/file_commands.h"
#include "app/shell/widgets/shell_host.h"
#include "project/project_notice.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace app {

class TMainActions;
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

  TFileCommands& Files() { return files_; }
  TRunResults& Results() { return results_; }
  // The window as the plain code reaches it; the program's services
  // register it.
  TShellHost& Host() { return host_; }

  // Has the active child commit its edits, when it has a deactivate handler;
  // false when it refused them (and said why).
  bool DeactivateActiveChild();
  // Asks each child window, first to last, to close.
  void CloseAllChildren();

  // The command's action; nullptr for a command the window does not offer.
  QAction* Action(TCommand command) const;
  // Every action, sub-menu and the stage controls follow the project's
  // state as it stands now: after every command and on every project
  // change notice.
  void RefreshCommandStates();

  QMdiArea* MdiArea() const { return mdiArea_; }
  QMenu* FileMenu() const { return fileMenu_; }
  // "&Stage Construction", shown while the project has stages.
  QMenu* StageMenu() const { return stageMenu_; }
  QMenu* ComputationMenu() const { return computationMenu_; }
  QToolBar* ToolBar() const { return toolBar_; }
  std::string StatusText() const;
  void SetStatusText(const std::string& text);
  // Empty: documents open with the desktop's opener.
  const std::string& EditorPath() const { return editorPath_; }
  void SetEditorPath(const std::string& path) { editorPath_ = path; }
  // The editor and the recent files to the settings.
  void WriteSettings();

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
  void CompRunClick();

  QMdiArea* mdiArea_ = nullptr;
  TShellHost host_{*this};
  TRunResults results_;
  TFileCommands files_{host_, results_};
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
  // Last: no notice reaches a window that is being torn down.
  TProjectSubscription notices_;
};

}  // namespace app
