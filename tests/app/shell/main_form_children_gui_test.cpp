// The child windows: activation hooks, committing the active child before
// commands, closing them all, and the one-instance windows.

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "app/shell/main_form_fixture.h"
#include "platform/widgets/mdi_child.h"

namespace {

class TRecordingChild : public QWidget, public platform::MdiChild {
 public:
  TRecordingChild(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void FormActivate() override { log_.push_back(name_ + " activate"); }
  void FormDeactivate() override { log_.push_back(name_ + " deactivate"); }
  bool refuseClose = false;

 protected:
  void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuseClose); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

}  // namespace

class ChildWindowsTest : public MainFormTest {
 protected:
  ChildWindowsTest() {
    form->FormShow({});
    form->show();
  }

  QMdiSubWindow* Add(QWidget* child) {
    QMdiSubWindow* frame = form->MdiArea()->addSubWindow(child);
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

TEST_F(ChildWindowsTest, AnotherActiveChildCommitsTheOldOneAndLoadsTheNew) {
  auto* a = AddRecording("a");
  auto* b = AddRecording("b");
  QMdiArea* area = form->MdiArea();
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  log.clear();
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
  EXPECT_EQ(log, (std::vector<std::string>{"a deactivate", "b activate"}));

  log.clear();
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));  // no change
  EXPECT_TRUE(log.empty());
}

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
  for (QAction* button : form->ToolBar()->actions()) {
    if (button->toolTip() != "Save Data File") continue;
    log.clear();
    prompt.files.push_back(std::nullopt);
    button->trigger();
    EXPECT_EQ(log, std::vector<std::string>{"a deactivate"});
    EXPECT_EQ(prompt.shown.back().kind, testsupport::PromptRecord::SaveFile);
  }
  log.clear();
  form->Action(app::TCommand::FileNew)->trigger();
  EXPECT_EQ(log, std::vector<std::string>{"a deactivate"});
}

TEST_F(ChildWindowsTest, TheCurrentChildCommitsAlsoWhenTheApplicationIsNotActive) {
  auto* a = AddRecording("a");
  form->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(form->MdiArea(), &deactivate);
  log.clear();
  form->DeactivateActiveChild();
  EXPECT_EQ(log, std::vector<std::string>{"a deactivate"});
}

TEST_F(ChildWindowsTest, CloseAllChildrenLeavesTheOneThatRefuses) {
  AddRecording("a")->refuseClose = true;
  AddRecording("b");
  AddRecording("c");
  form->CloseAllChildren();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(form->MdiArea()->subWindowList().size(), 1);
}

TEST_F(ChildWindowsTest, AOneInstanceWindowIsMadeOnlyWhileClosed) {
  int made = 0;
  QPointer<QWidget> slot;
  auto create = [&made] {
    ++made;
    return new QWidget;
  };
  QWidget* first = platform::ShowOneInstance(slot, create);
  EXPECT_EQ(platform::ShowOneInstance(slot, create), first);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(form->MdiArea()->activeSubWindow()->widget(), first);
  form->CloseAllChildren();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(slot.isNull());
  platform::ShowOneInstance(slot, create);
  EXPECT_EQ(made, 2);
}

TEST_F(ChildWindowsTest, ANewProjectClosesTheChildren) {
  AddRecording("a");
  form->FileNewClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
}
