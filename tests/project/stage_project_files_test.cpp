/*
 * Covers saving, Save As and opening of staged projects, all on disk in a temporary folder.
 * MakeSavedProject builds three stages named A.kv4d, puts the value 2.5 into stage 2, and joins
 * the stage files into A.kv4d. Saving must embed the current stage's lines in the project file and
 * change nothing on failure. Save As moves every A.stN to B.stN and renames the project only after
 * the join succeeds. Opening runs in two steps, OpenProject and then SplitOpenedProject. Together
 * they recreate missing stage files, delete ones beyond the count, accept LF-only line ends, and
 * bring an older layout up to date.
 */
#include "project/stage_project_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "gridtable/grid_table.h"
#include "platform/errors.h"
#include "platform/line_file.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "project/stage_count.h"
#include "project/stage_files.h"
#include "project/stage_switching.h"
#include "project/stage_test_host.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace fs = std::filesystem;
using testsupport::ReadBytes;

namespace {

class StageProjectFilesTest : public testing::Test {
 protected:
  void SetUp() override { NewProject(); }

  // A three-stage project A.kv4d, saved, with stage 2 current.
  void MakeSavedProject() {
    ProgramData->FileName = dir.File("A.kv4d");
    // Staging must come after the file name is set, since the stage files are named from it.
    ApplyStageCount(3);
    SwitchStage(2);
    ProgramData->MaxDeflection = 2.5L;
    // MaxDeflection is set while stage 2 is current, so only A.st2 carries 2.5.
    SaveStagedProject();
  }

  static long double FirstCurvePoint(int col) {
    // This reads row 1, column col, of the curve table nested in the first PYCurves cell.
    return ProjectTables().PYCurves.Cells(1, 0).AsTable()->Cells(col, 1).AsFloat();
  }

  testsupport::TempDir dir;
  TStageTestHost host;
  testsupport::ScriptedPrompter prompt;
};

TEST_F(StageProjectFilesTest, SaveJoinsTheCurrentStageEditsIntoTheProjectFile) {
  MakeSavedProject();
  EXPECT_FALSE(IsProjectModified());
  const auto lines = platform::ReadTextLines(dir.File("A.kv4d"));
  const auto stage2 = platform::ReadTextLines(dir.File("A.st2"));
  // The third line of A.st2 starts with the 2.5 set in MakeSavedProject.
  EXPECT_EQ(stage2.at(2).substr(0, 11), "0 0\t2.5\t1E-");
  // The stage-2 lines must appear as one unbroken run inside the project file.
  EXPECT_NE(std::search(lines.begin(), lines.end(), stage2.begin(), stage2.end()), lines.end());
}

TEST_F(StageProjectFilesTest, AFailedSaveKeepsTheProjectFileAndTheModifiedState) {
  MakeSavedProject();
  const std::string saved = ReadBytes(dir.File("A.kv4d"));
  // Without A.st3 the join cannot complete, so the save has to fail.
  fs::remove(dir.File("A.st3"));
  ProgramData->MaxDeflection = 9.0L;
  SetProjectModified(true);

  EXPECT_THROW(SaveStagedProject(), EInOutError);

  EXPECT_EQ(ReadBytes(dir.File("A.kv4d")), saved);
  EXPECT_TRUE(IsProjectModified());
}

TEST_F(StageProjectFilesTest, SaveAsMovesTheStageFilesAndRenamesOnlyAfterTheJoin) {
  MakeSavedProject();
  ProgramData->MaxDeflection = 3.0L;

  // The target folder does not exist, so the save fails. The file name and every A.stN must be
  // left untouched.
  EXPECT_THROW(SaveStagedProjectAs(dir.File("missing/B.kv4d")), EInOutError);
  EXPECT_EQ(ProgramData->FileName, dir.File("A.kv4d"));
  EXPECT_TRUE(fs::exists(dir.File("A.st1")) && fs::exists(dir.File("A.st3")));

  SaveStagedProjectAs(dir.File("B.kv4d"));

  EXPECT_EQ(ProgramData->FileName, dir.File("B.kv4d"));
  EXPECT_EQ(ProgramData->SaveFileName, dir.File("B.kv4d"));
  EXPECT_EQ(ProgramData->PreviousFileName, dir.File("A.kv4d"));
  for (int stage = 1; stage <= 3; ++stage) {
    EXPECT_FALSE(fs::exists(dir.File("A.st" + std::to_string(stage)))) << stage;
    EXPECT_TRUE(fs::exists(dir.File("B.st" + std::to_string(stage)))) << stage;
  }
  // Save As leaves the old project file in place; only its stage files move.
  EXPECT_TRUE(fs::exists(dir.File("A.kv4d")));
  SwitchStage(1);
  // Leaving stage 2 and coming back reloads it from B.st2, which proves the unsaved 3.0 was
  // carried into the moved file.
  SwitchStage(2);
  EXPECT_EQ(ProgramData->MaxDeflection, 3.0L);
}

TEST_F(StageProjectFilesTest, OpeningSplitsTheProjectAndRemovesLeftovers) {
  MakeSavedProject();
  // A.st5 lies beyond the three stages and must be deleted. A.st2 is removed so it has to be recut
  // from A.kv4d.
  testsupport::WriteBytes(dir.File("A.st5"), "left over\r\n");
  fs::remove(dir.File("A.st2"));

  OpenProject(dir.File("A.kv4d"), 1);
  SplitOpenedProject(false);

  EXPECT_EQ(ProgramData->StageCount, 3);
  EXPECT_TRUE(fs::exists(dir.File("A.st2")));
  EXPECT_FALSE(fs::exists(dir.File("A.st5")));
  SwitchStage(2);
  EXPECT_EQ(ProgramData->MaxDeflection, 2.5L);
}

// Lines that end in LF alone end lines too; the stage files cut from them
// end theirs with CR LF, as every file the program writes.
TEST_F(StageProjectFilesTest, AProjectWithLinesEndedByLFAloneSplitsIntoItsStages) {
  MakeSavedProject();
  std::string lineFeeds;
  // Every CR is dropped, leaving lines ended by LF alone.
  for (const char c : ReadBytes(dir.File("A.kv4d")))
    if (c != '\r') lineFeeds += c;
  testsupport::WriteBytes(dir.File("A.kv4d"), lineFeeds);

  EXPECT_EQ(OpenProject(dir.File("A.kv4d"), 1), TReadOutcome::Complete);
  SplitOpenedProject(false);

  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  EXPECT_EQ(ProgramData->StageCount, 3);
  // The recut stage file ends its lines with CR LF, even though the source used LF alone.
  EXPECT_NE(ReadBytes(dir.File("A.st2")).find("2.5\t1E-5\t0\r\n"), std::string::npos);
  SwitchStage(2);
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  EXPECT_EQ(ProgramData->MaxDeflection, 2.5L);
}

TEST_F(StageProjectFilesTest, AnOlderStagedProjectIsRefreshedAndSavedInTheCurrentLayout) {
  const std::string old = dir.File("old.kvd");
  // The fixture is copied first, so the test never alters it.
  fs::copy_file(testsupport::FixturePath("stages/old_two_stages.kvd"), old);

  OpenProject(old, 2);
  SplitOpenedProject(true);

  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  EXPECT_EQ(host.status, "Construction Stage Number: 1");
  EXPECT_EQ(ProgramData->CurrentStage, 1);
  EXPECT_TRUE(ProgramData->CurrentLayout);
  EXPECT_EQ(ProgramData->Title, "Old pit wall");
  for (int stage = 1; stage <= 2; ++stage) {
    const auto lines = platform::ReadTextLines(dir.File("old.st" + std::to_string(stage)));
    EXPECT_EQ(lines.at(1), "2 0\t1\t0\t0\t1 1 2 0") << stage;
    EXPECT_EQ(lines.at(6), "4\t2\t1\t1") << stage;
  }

  // Saving under the current .kv4d name and reopening checks that each stage kept its own values.
  SaveStagedProjectAs(dir.File("old.kv4d"));
  OpenProject(dir.File("old.kv4d"), 1);
  SplitOpenedProject(false);

  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  EXPECT_EQ(ProgramData->StageCount, 2);
  EXPECT_EQ(ProgramData->MaxDeflection, 100.0L);
  EXPECT_EQ(FirstCurvePoint(1), 50.0L);
  SwitchStage(2);
  EXPECT_EQ(ProgramData->MaxDeflection, 0.5L);
  EXPECT_EQ(FirstCurvePoint(0), 0.02L);
  EXPECT_EQ(FirstCurvePoint(1), 60.0L);
}

}  // namespace
