#include "project/stage_switching.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "gridtable/fake_table_editor.h"
#include "gridtable/grid_table.h"
#include "platform/errors.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "project/stage_count.h"
#include "project/stage_files.h"
#include "project/stage_test_host.h"
#include "support/fixtures.h"
#include "support/scripted_file_calls.h"
#include "support/scripted_prompt.h"

namespace fs = std::filesystem;

namespace {

class StageSwitchingTest : public testing::Test {
 protected:
  void SetUp() override {
    NewProject();
    ProgramData->FileName = dir.File("wall.kv4d");
    ProgramData->Title = "Pit wall";
  }

  // A stage's values as the tables and the project hold them.
  static void Enter(long double deflection, long double stiffness) {
    ProgramData->MaxDeflection = deflection;
    ProjectTables().PileSect.Cells(3, 0).SetFloat(stiffness);
  }
  static long double Deflection() { return ProgramData->MaxDeflection; }
  static long double Stiffness() { return ProjectTables().PileSect.Cells(3, 0).AsFloat(); }

  std::string Stage(int stage) const { return dir.File("wall.st" + std::to_string(stage)); }

  testsupport::TempDir dir;
  TStageTestHost host;
  testsupport::ScriptedPrompter prompt;
};

TEST_F(StageSwitchingTest, EachStageKeepsItsValuesAndTheModifiedStateIsKept) {
  ApplyStageCount(3);
  Enter(1.5L, 1000.0L);
  SetProjectModified(false);

  ASSERT_TRUE(SwitchStage(2));
  EXPECT_FALSE(IsProjectModified());
  Enter(2.5L, 2000.0L);
  SetProjectModified(true);
  ASSERT_TRUE(SwitchStage(3));
  EXPECT_TRUE(IsProjectModified());
  EXPECT_EQ(ProgramData->Title, "Pit wall") << "the project's, in every stage";
  Enter(3.5L, 3000.0L);

  SwitchStage(1);
  EXPECT_EQ(Deflection(), 1.5L);
  EXPECT_EQ(Stiffness(), 1000.0L);
  EXPECT_EQ(ProgramData->Title, "Pit wall");
  SwitchStage(3);
  EXPECT_EQ(Deflection(), 3.5L);
  SwitchStage(2);
  EXPECT_EQ(Deflection(), 2.5L);
  EXPECT_EQ(Stiffness(), 2000.0L);
  EXPECT_EQ(ProgramData->StageCount, 3);
  EXPECT_EQ(host.status, "Construction Stage Number: 2");
  EXPECT_TRUE(IsProjectModified());
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(StageSwitchingTest, TheActiveChildCommitsBeforeTheStageIsSaved) {
  ApplyStageCount(2);
  host.onCommit = [] { ProgramData->MaxDeflection = 7.25L; };
  const int reloads = host.reloads;

  SwitchStage(2);
  host.onCommit = nullptr;
  SwitchStage(1);

  EXPECT_EQ(Deflection(), 7.25L);
  EXPECT_GT(host.reloads, reloads);  // the dialogs showed every stage loaded
}

TEST_F(StageSwitchingTest, AnOpenTableWindowShowsTheStageLoaded) {
  gridtest::FakeFactory windows;
  ApplyStageCount(2);
  TGridTable& table = ProjectTables().PileSect;
  table.Show();
  gridtest::FakeEditor* editor = windows.EditorOf(table);
  ASSERT_NE(editor, nullptr);
  const int refreshes = editor->refreshes;

  SwitchStage(2);  // the same row count: only the reload redraws it

  EXPECT_GT(editor->refreshes, refreshes);
  table.Hide();
}

TEST_F(StageSwitchingTest, TheCurrentStageIsNotSwitchedTo) {
  ApplyStageCount(2);
  fs::remove(Stage(1));
  host.status = "unchanged";
  const int commits = host.commits;

  host.stagesShown = {};

  EXPECT_FALSE(SwitchStage(1));

  EXPECT_FALSE(fs::exists(Stage(1)));
  EXPECT_EQ(host.status, "unchanged");
  EXPECT_EQ(host.commits, commits);
  EXPECT_EQ(host.stagesShown, TStageTestHost::TStagesShown{});
}

// The stage menu and buttons follow the switch, even to a stage whose file
// is missing, whose values are not loaded.
TEST_F(StageSwitchingTest, ASwitchMovesTheStageControls) {
  ApplyStageCount(4);
  fs::remove(Stage(3));
  for (int stage : {4, 3}) {
    SwitchStage(stage);
    EXPECT_EQ(host.stagesShown, (TStageTestHost::TStagesShown{4, stage}));
    EXPECT_EQ(host.status, "Construction Stage Number: " + std::to_string(stage));
  }
}

TEST_F(StageSwitchingTest, AMissingStageFileKeepsTheStageShownBefore) {
  ApplyStageCount(2);
  Enter(4.0L, 4000.0L);
  fs::remove(Stage(2));
  SwitchStage(2);
  EXPECT_EQ(Deflection(), 4.0L);
}

// A value the stage cannot hold ends its reading like any other error: the
// switch completes and the edits of the stage left still count as unsaved.
TEST_F(StageSwitchingTest, AStageFileWithABadSoilTypeIsReportedAndTheSwitchCompletes) {
  ApplyStageCount(2);
  std::string text = testsupport::ReadBytes(Stage(2));
  const std::size_t layer = text.find("\r\n1 0 \r\n");
  ASSERT_NE(layer, std::string::npos);
  text.replace(layer, 9, "\r\n9 0 \r\n");
  testsupport::WriteBytes(Stage(2), text);
  Enter(1.5L, 1000.0L);
  SetProjectModified(true);

  ASSERT_NO_THROW(SwitchStage(2));

  EXPECT_EQ(prompt.Last(), "Stage file " + Stage(2) +
                               "\rError on Line 11 Item 1\rA soil type from 1 to 7 was expected but not found.");
  EXPECT_EQ(ProgramData->CurrentStage, 2);
  EXPECT_EQ(host.status, "Construction Stage Number: 2");
  EXPECT_TRUE(IsProjectModified());
  for (const TGridTable* table : ProjectTables().All()) EXPECT_GE(table->RowCount(), table->MinRows());
}

// A stage file carrying another stage count (one of another project, say)
// is invalid: nothing of it is read, and the project keeps every stage.
TEST_F(StageSwitchingTest, AStageFileOfAnotherCountIsInvalidAndTheProjectKeepsItsStages) {
  ApplyStageCount(3);
  Enter(1.5L, 1000.0L);
  SwitchStage(3);
  Enter(3.5L, 3000.0L);
  SwitchStage(1);
  // Line 2 ends with the stage count and the moment-EI count.
  std::string text = testsupport::ReadBytes(Stage(2));
  const std::size_t lineEnd = text.find("\r\n", text.find("\r\n") + 2);
  ASSERT_EQ(text.substr(lineEnd - 4, 4), " 3 0");
  text.replace(lineEnd - 4, 4, " 1 0");
  testsupport::WriteBytes(Stage(2), text);

  SwitchStage(2);

  EXPECT_EQ(prompt.Last(),
            "Stage file " + Stage(2) + "\rError on Line 2 Item 8\rA stage count of 3 was expected but not found.");
  EXPECT_EQ(ProgramData->StageCount, 3);
  EXPECT_EQ(ProgramData->CurrentStage, 2);
  EXPECT_EQ(Deflection(), 1.5L);  // the stage shown before, as for a missing file
  SwitchStage(3);
  EXPECT_EQ(Deflection(), 3.5L);
  EXPECT_EQ(ProgramData->StageCount, 3);
}

TEST_F(StageSwitchingTest, CopyPreviousStageCopiesAfterYesAndMarksTheProjectModified) {
  ApplyStageCount(3);
  SwitchStage(2);
  Enter(2.5L, 2000.0L);
  SwitchStage(3);
  Enter(3.5L, 3000.0L);
  SetProjectModified(false);

  prompt.answers = {platform::Answer::No};
  CopyPreviousStage();
  EXPECT_EQ(Deflection(), 3.5L);

  prompt.answers = {platform::Answer::Yes};
  CopyPreviousStage();

  EXPECT_EQ(prompt.shown.back().text, "Do you want to copy all information from Stage 2 to Stage 3");
  EXPECT_EQ(ProgramData->CurrentStage, 3);
  EXPECT_EQ(Deflection(), 2.5L);
  EXPECT_EQ(Stiffness(), 2000.0L);
  EXPECT_TRUE(IsProjectModified());
  const std::string text = testsupport::ReadBytes(Stage(3));
  EXPECT_EQ(text.substr(0, 15), " Stage No : 3\r\n");
  EXPECT_EQ(text.substr(text.size() - 3), "3\r\n");
  SwitchStage(1);
  SwitchStage(3);
  EXPECT_EQ(Deflection(), 2.5L);
}

// Copying over the current stage, like leaving it, is all or nothing: a
// stage file that cannot be written leaves the stage shown as it was.
TEST_F(StageSwitchingTest, ACopyThatCannotBeWrittenLeavesTheStageAsItWas) {
  ApplyStageCount(2);
  Enter(1.5L, 1000.0L);
  SwitchStage(2);
  Enter(2.5L, 2000.0L);
  SetProjectModified(true);
  prompt.answers = {platform::Answer::Yes};
  {
    testsupport::ScriptedFileCalls diskFull;
    diskFull.room = 0;
    EXPECT_THROW(CopyPreviousStage(), EInOutError);
  }
  EXPECT_EQ(ProgramData->CurrentStage, 2);
  EXPECT_EQ(Deflection(), 2.5L);
  EXPECT_EQ(Stiffness(), 2000.0L);
  EXPECT_TRUE(IsProjectModified());
}

// A child that does not take what was typed into it keeps its stage.
TEST_F(StageSwitchingTest, ASwitchTheActiveChildRefusesDoesNotHappen) {
  ApplyStageCount(2);
  host.refuseCommit = true;
  EXPECT_FALSE(SwitchStage(2));
  EXPECT_EQ(ProgramData->CurrentStage, 1);
}

}  // namespace
