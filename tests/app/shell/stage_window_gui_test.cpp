// The toolbar's stage window beside the input dialogs it shares the main
// window with.

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "app/dialogs/dialog_fixture.h"
#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/title_dialog.h"
#include "app/dialogs/widgets/wall_properties_dialog.h"
#include "platform/line_file.h"
#include "project/stage_files.h"
#include "project/widgets/stage_dialog.h"
#include "support/gui_steps.h"

namespace {

class StageWindowTest : public DialogTest {
 protected:
  StageWindowTest() { ProgramData->FileName = dir.File("wall.kv4d"); }

  TDlgStaged* OpenStageWindow() {
    form->Action(app::TCommand::SpeedButton7)->trigger();
    auto* stages = StagedDialog();
    if (stages) stages->FormActivate();
    return stages;
  }
  // OK on two stages; true when the window closed.
  bool StageInTwo(TDlgStaged* stages) {
    stages->StageAnalysis->setChecked(true);
    QPointer<TDlgStaged> alive(stages);
    stages->Button1->click();
    testsupport::Settle();
    return alive.isNull();
  }
};

// What is typed into a dialog and left there while the stage window is used
// goes into the project before the stages are made from it.
TEST_F(StageWindowTest, OkCommitsWhatIsTypedInTheActiveDialog) {
  struct Case {
    const char* what;
    std::function<void()> type;
    std::function<bool()> committed;
  };
  const Case cases[] = {
      {"title",
       [] {
         QPlainTextEdit* memo = app::ShowTitleDialog()->TitleMemo;
         memo->setFocus();
         memo->selectAll();
         QTest::keyClicks(memo, "North Quay");
       },
       [] {
         return ProgramData->Title == "North Quay" &&
                platform::ReadTextLines(StageFileName(ProgramData->FileName, 1)).front() == "North Quay";
       }},
      {"free height", [] { Type(app::ShowWallPropertiesDialog()->DeFH, "15"); },
       [] { return ProgramData->FreeHeight == 15.0L * 12.0L; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewProject();
    ProgramData->FileName = dir.File("wall.kv4d");
    TDlgStaged* stages = OpenStageWindow();
    ASSERT_NE(stages, nullptr);
    c.type();

    EXPECT_TRUE(StageInTwo(stages));

    EXPECT_EQ(ProgramData->StageCount, 2);
    EXPECT_TRUE(c.committed());
    form->CloseAllChildren();
  }
}

TEST_F(StageWindowTest, AnEntryTheDialogRefusesStopsTheOk) {
  TDlgStaged* stages = OpenStageWindow();
  Type(app::ShowWallPropertiesDialog()->DeFH, "abc");

  EXPECT_FALSE(StageInTwo(stages));

  EXPECT_FALSE(prompt.shown.empty()) << "the dialog says why";
  EXPECT_EQ(ProgramData->StageCount, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("wall.st1")));
  stages->close();
}

// A stage file holds no long-term block, so nothing is staged while
// long-term analysis is on; the window follows the option as it switches.
TEST_F(StageWindowTest, LongTermAnalysisLeavesNothingToStage) {
  TDlgStaged* stages = OpenStageWindow();
  EXPECT_TRUE(stages->Button1->isEnabled());

  form->Action(app::TCommand::OptionsLong)->trigger();
  EXPECT_FALSE(stages->Button1->isEnabled());
  EXPECT_FALSE(stages->GroupBox1->isEnabled());
  stages->FormActivate();
  EXPECT_FALSE(stages->Button1->isEnabled());
  stages->StageAnalysis->setChecked(true);
  stages->Button1Click();
  EXPECT_EQ(ProgramData->StageCount, 1);
  EXPECT_TRUE(ProgramData->LongTermAnalysis);

  form->Action(app::TCommand::OptionsLong)->trigger();
  EXPECT_TRUE(stages->Button1->isEnabled());
  stages->close();
}

}  // namespace
