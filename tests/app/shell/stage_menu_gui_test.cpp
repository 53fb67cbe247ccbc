// The Stage Construction menu, the stage buttons and the stage-count dialog
// on the main window.

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <filesystem>

#include "app/shell/main_form_fixture.h"
#include "project/stage_count.h"
#include "project/stage_switching.h"
#include "project/widgets/stage_dialog.h"
#include "support/gui_steps.h"

namespace {

class StageMenuTest : public MainFormTest {
 protected:
  // FileName points into the fixture's folder, so the stage files the tests make or break, such as
  // wall.st1, sit there.
  StageMenuTest() {
    form->FormShow({});
    ProgramData->FileName = dir.File("wall.kv4d");
  }

  // Item finds a Stage Construction action by its object name and Button finds a toolbar action by
  // its tooltip. Each returns null when nothing matches.
  QAction* Item(const char* name) const {
    for (QAction* item : form->StageMenu()->actions())
      if (item->objectName() == QLatin1String(name)) return item;
    return nullptr;
  }
  QAction* Button(int stage) const {
    for (QAction* action : form->ToolBar()->actions())
      if (action->toolTip() == QStringLiteral("Stage Const. %1").arg(stage)) return action;
    return nullptr;
  }
  // Dropped down and closed again without a choice.
  void DropMenu() const { testsupport::DropAndClose(form->StageMenu()); }
};

TEST_F(StageMenuTest, TheMenuFollowsTheStagesAsItDropsDown) {
  ApplyStageCount(3);
  Item("Stage2Menu")->trigger();
  {
    // The item states are refreshed as the menu drops down, so they are read while DroppedMenu
    // holds it open.
    testsupport::DroppedMenu stages(form->StageMenu());
    const char* names[] = {"Stage1Menu", "Stage2Menu", "Stage3Menu", "Stage4Menu", "Stage5Menu"};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Item(names[i])->isEnabled(), i < 3) << names[i];
      EXPECT_EQ(Item(names[i])->isChecked(), i == 1) << names[i];
    }
    // The ampersand marks the mnemonic letter, which is the stage number.
    EXPECT_EQ(Item(names[2])->text(), "Stage &3");
    EXPECT_TRUE(Item("CopyPreviousStage")->isEnabled());
    EXPECT_TRUE(form->StageMenu()->menuAction()->isVisible());
    EXPECT_TRUE(Button(2)->isChecked());
    EXPECT_TRUE(Button(3)->isEnabled());
    EXPECT_FALSE(Button(4)->isEnabled());
    EXPECT_EQ(form->StatusText(), "Construction Stage Number: 2");
    // After stage 1 is chosen, a fresh drop-down shows CopyPreviousStage greyed out, since stage 1
    // has no stage before it.
    stages.Choose(Item("Stage1Menu"));
  }
  DropMenu();
  EXPECT_FALSE(Item("CopyPreviousStage")->isEnabled());
  EXPECT_TRUE(Button(1)->isChecked());
}

TEST_F(StageMenuTest, AStageButtonSwitchesTheStage) {
  ApplyStageCount(4);
  Button(4)->trigger();
  EXPECT_EQ(ProgramData->CurrentStage, 4);
  EXPECT_EQ(form->StatusText(), "Construction Stage Number: 4");
}

TEST_F(StageMenuTest, AFailedSwitchLeavesTheButtonOnTheCurrentStage) {
  ApplyStageCount(3);
  // The current stage cannot be written: a folder stands where its file goes.
  const std::string stageFile = dir.File("wall.st1");
  // A folder holding a subfolder takes the place of the current stage's file, so switching away
  // from stage 1 cannot write it.
  std::filesystem::remove(stageFile);
  std::filesystem::create_directory(stageFile);
  std::filesystem::create_directory(stageFile + "/keep");

  Button(3)->trigger();

  // The failed switch keeps stage 1, moves the button tick back to it and shows a message.
  EXPECT_EQ(ProgramData->CurrentStage, 1);
  EXPECT_TRUE(Button(1)->isChecked());
  EXPECT_FALSE(Button(3)->isChecked());
  EXPECT_FALSE(prompt.shown.empty());
}

TEST_F(StageMenuTest, CopyPreviousStageAsksFirst) {
  ApplyStageCount(3);
  Item("Stage3Menu")->trigger();
  // The next confirmation is answered Yes, so the copy goes ahead and marks the project modified.
  prompt.answers = {platform::Answer::Yes};

  Item("CopyPreviousStage")->trigger();

  EXPECT_EQ(prompt.Last(), "Do you want to copy all information from Stage 2 to Stage 3");
  EXPECT_TRUE(IsProjectModified());
}

TEST_F(StageMenuTest, TheDialogIsOneWindowOwnedByTheMainWindow) {
  form->Action(app::TCommand::SpeedButton7)->trigger();
  TDlgStaged* first = StagedDialog();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parentWidget(), form.get());
  // A second trigger reuses the open window rather than making a new one. After it is closed and
  // events settle, StagedDialog reports none.
  form->Action(app::TCommand::SpeedButton7)->trigger();
  EXPECT_EQ(StagedDialog(), first);
  first->close();
  testsupport::Settle();
  EXPECT_EQ(StagedDialog(), nullptr);
}

}  // namespace
