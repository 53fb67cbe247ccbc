// The child windows: activation hooks, committing the active child before
// commands, closing them all, and the one-instance windows.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/wall_properties_dialog.h"
#include "app/shell/main_form_fixture.h"
#include "common/widgets/data_edit.h"
#include "gridtable/grid_table.h"
#include "gridtable/widgets/table_form.h"
#include "gridtable/widgets/table_grid.h"
#include "platform/widgets/mdi_child.h"
#include "project/project_tables.h"
#include "support/gui_steps.h"

namespace {

// An MDI child that logs each activation hook into a shared log under its name, and can be told to
// refuse being closed.
class TRecordingChild : public QWidget, public platform::MdiChild {
 public:
  TRecordingChild(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void FormActivate() override { log_.push_back(name_ + " activate"); }
  bool FormDeactivate() override {
    log_.push_back(name_ + " deactivate");
    return true;
  }
  // When set, the close event is rejected, so the child and its frame stay open.
  bool refuseClose = false;

 protected:
  void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuseClose); }

 private:
  std::string name_;
  // Refers to the fixture's log, which must outlive every child that writes to it.
  std::vector<std::string>& log_;
};

}  // namespace

class ChildWindowsTest : public MainFormTest {
 protected:
  // The form is set up and shown first so the MDI area has a real size and can activate
  // subwindows.
  ChildWindowsTest() {
    form->FormShow({});
    form->show();
  }

  QMdiSubWindow* Add(QWidget* child) {
    QMdiSubWindow* frame = form->MdiArea()->addSubWindow(child);
    // Closing the frame deletes it and its child, so a closed child leaves subWindowList().
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    return frame;
  }

  TRecordingChild* AddRecording(const std::string& name) {
    auto* child = new TRecordingChild(name, log);
    Add(child);
    return child;
  }

  std::vector<std::string> log;
};

// Switching from a to b must commit a before loading b, in that order.
TEST_F(ChildWindowsTest, AnotherActiveChildCommitsTheOldOneAndLoadsTheNew) {
  auto* a = AddRecording("a");
  auto* b = AddRecording("b");
  QMdiArea* area = form->MdiArea();
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  log.clear();
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
  EXPECT_EQ(log, (std::vector<std::string>{"a deactivate", "b activate"}));

  log.clear();
  // Re-activating the window that is already active fires neither hook.
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));  // no change
  EXPECT_TRUE(log.empty());
}

// A plain QWidget has no MdiChild hooks, so leaving a is the only entry logged, and committing
// while the plain view is active logs nothing.
TEST_F(ChildWindowsTest, AChildWithoutHooksIsPassedOver) {
  auto* a = AddRecording("a");
  QMdiSubWindow* view = Add(new QWidget);
  QMdiArea* area = form->MdiArea();
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  log.clear();
  area->setActiveSubWindow(view);
  EXPECT_EQ(log, std::vector<std::string>{"a deactivate"});
  log.clear();
  form->DeactivateActiveChild();
  EXPECT_TRUE(log.empty());
}

TEST_F(ChildWindowsTest, CommandsCommitTheActiveChildFirstAlsoFromTheToolbar) {
  auto* a = AddRecording("a");
  form->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  // Only the toolbar button with this tooltip is triggered; the save dialog is scripted with no
  // file chosen, so the commit is the only effect checked besides the dialog being shown.
  for (QAction* button : form->ToolBar()->actions()) {
    if (button->toolTip() != "Save Data File") continue;
    log.clear();
    prompt.files.emplace_back(std::nullopt);
    button->trigger();
    EXPECT_EQ(log, std::vector<std::string>{"a deactivate"});
    EXPECT_EQ(prompt.shown.back().kind, testsupport::PromptRecord::SaveFile);
  }
  log.clear();
  form->Action(app::TCommand::FileNew)->trigger();
  EXPECT_EQ(log, std::vector<std::string>{"a deactivate"});
}

// Each child left holding an entry it cannot take is tried with each way of reaching Save. Every
// attempt must show exactly one information message, leave the file's bytes and the modified flag
// as they were, and keep the main window open.
TEST_F(ChildWindowsTest, ARefusedCommitStopsTheCommandWithOneMessageWhereverItCameFrom) {
  const std::string fileName = WriteProject("wall.kv4d");
  const std::string saved = testsupport::ReadBytes(fileName);
  QApplication::setActiveWindow(form.get());

  // A child holding an entry it cannot take; mend() makes it acceptable.
  struct Child {
    const char* name;
    std::function<void()> open;
    std::function<void()> mend;
  };
  TTableGrid* grid = nullptr;
  app::TDlgProp* prop = nullptr;
  const Child children[] = {
      {"table cell",
       [&] {
         ProjectTables().PileSect.Show();
         grid = dynamic_cast<TTableForm&>(*ProjectTables().PileSect.TableForm()).Grid();
         grid->setCurrentCell(0, 0);
         // Opens the cell editor so "abc" sits uncommitted in the editor rather than in the cell.
         grid->edit(grid->currentIndex());
         grid->Editor()->setText(QStringLiteral("abc"));
       },
       [&] {
         // The rejected editor text is dropped before a valid number is placed directly in the
         // cell.
         grid->DiscardEditor();
         grid->item(0, 0)->setText(QStringLiteral("1"));
       }},
      {"dialog field",
       [&] {
         prop = app::ShowWallPropertiesDialog();
         prop->deXGS->setFocus();
         prop->deXGS->setText(QStringLiteral("abc"));
       },
       [&] { prop->deXGS->setText(QStringLiteral("1")); }},
  };
  QAction* save = form->Action(app::TCommand::FileSave);
  const auto fromMenu = [this, save] { testsupport::ChooseFromMenu(form->FileMenu(), save); };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"shortcut", [save] { save->trigger(); }},
      {"toolbar", [this, save] { qobject_cast<QToolButton*>(form->ToolBar()->widgetForAction(save))->click(); }},
      {"menu", fromMenu},
      {"closing the main window", [this] { form->close(); }},
  };
  for (const Child& child : children) {
    for (const auto& [way, run] : ways) {
      // Re-marked as modified each round so that a save which did go ahead would change the file
      // and clear the flag.
      ProgramData->Title = "Edited Title";
      SetProjectModified(true);
      child.open();
      testsupport::Settle();
      // Cleared after opening so that only prompts raised by the command itself are counted.
      prompt.shown.clear();
      run();
      testsupport::Settle();
      EXPECT_EQ(Kinds(), std::vector{testsupport::PromptRecord::Information}) << child.name << ", " << way;
      EXPECT_EQ(testsupport::ReadBytes(fileName), saved) << child.name << ", " << way;
      EXPECT_TRUE(IsProjectModified()) << child.name << ", " << way;
      EXPECT_TRUE(form->isVisible()) << child.name << ", " << way;
    }
    // Once the entry is mended the same command goes ahead.
    child.mend();
    prompt.shown.clear();
    fromMenu();
    testsupport::Settle();
    EXPECT_TRUE(prompt.shown.empty()) << child.name;
    EXPECT_NE(testsupport::ReadBytes(fileName), saved) << child.name;
    EXPECT_FALSE(IsProjectModified()) << child.name;
    // The children are closed and the original bytes restored, so the next child starts from the
    // same file.
    form->CloseAllChildren();
    testsupport::Settle();
    testsupport::WriteBytes(fileName, saved);
  }
}

TEST_F(ChildWindowsTest, AChildReachingPastTheAreaCanBeScrolledTo) {
  QMdiArea* area = form->MdiArea();
  QMdiSubWindow* child = Add(new QWidget);
  testsupport::Settle();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  child->resize(200, 150);
  // With the 200x150 child placed 50 pixels short of the viewport's right and bottom edges, it
  // reaches 150 pixels past one and 100 past the other, so both scroll bars must show.
  child->move(area->viewport()->width() - 50, area->viewport()->height() - 50);
  testsupport::Settle();
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

TEST_F(ChildWindowsTest, TheCurrentChildCommitsAlsoWhenTheApplicationIsNotActive) {
  auto* a = AddRecording("a");
  form->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  // The deactivation is sent straight to the MDI area, as when the application loses focus;
  // committing must still reach the child that was current.
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(form->MdiArea(), &deactivate);
  log.clear();
  form->DeactivateActiveChild();
  EXPECT_EQ(log, std::vector<std::string>{"a deactivate"});
}

TEST_F(ChildWindowsTest, CloseAllChildrenLeavesTheOneThatRefuses) {
  // Only a refuses, so closing all must leave exactly its window.
  AddRecording("a")->refuseClose = true;
  AddRecording("b");
  AddRecording("c");
  form->CloseAllChildren();
  testsupport::Settle();
  ASSERT_EQ(form->MdiArea()->subWindowList().size(), 1);
}

TEST_F(ChildWindowsTest, AOneInstanceWindowIsMadeOnlyWhileClosed) {
  int made = 0;
  QPointer<QWidget> slot;
  // Counts how often the factory runs, to show a second call reuses the open window instead of
  // creating one.
  auto create = [&made] {
    ++made;
    return new QWidget;
  };
  QWidget* first = platform::ShowOneInstance(slot, create);
  EXPECT_EQ(platform::ShowOneInstance(slot, create), first);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(form->MdiArea()->activeSubWindow()->widget(), first);
  form->CloseAllChildren();
  testsupport::Settle();
  // The guarded pointer is cleared once the closed window is deleted, so the next call creates a
  // new window.
  EXPECT_TRUE(slot.isNull());
  platform::ShowOneInstance(slot, create);
  EXPECT_EQ(made, 2);
}

TEST_F(ChildWindowsTest, ANewProjectClosesTheChildren) {
  AddRecording("a");
  // Opening a new project must close every open child; a has no refusal set.
  form->Files().New();
  testsupport::Settle();
  EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
}
