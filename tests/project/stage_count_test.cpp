#include "project/stage_count.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "gridtable/grid_table.h"
#include "platform/errors.h"
#include "platform/line_file.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "project/stage_switching.h"
#include "project/stage_test_host.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace fs = std::filesystem;

namespace {

class StageCountTest : public testing::Test {
 protected:
  void SetUp() override {
    NewProject();
    ProgramData->FileName = dir.File("wall.kv4d");
    ProgramData->Title = "Pit wall";
  }

  std::string Stage(int stage) const { return dir.File("wall.st" + std::to_string(stage)); }

  // Which of the five stage files exist.
  std::string OnDisk() const {
    std::string present;
    for (int stage = 1; stage <= 5; ++stage) present += fs::exists(Stage(stage)) ? static_cast<char>('0' + stage) : '-';
    return present;
  }

  // The stage count (8th value of line 2) and the deflection limit (line 3)
  // a stage file holds.
  struct Held {
    int count;
    std::string deflection;
  };
  Held InFile(int stage) const {
    const auto lines = platform::ReadTextLines(Stage(stage));
    std::istringstream control(lines.at(1)), iteration(lines.at(2));
    std::string word;
    for (int i = 0; i < 8; ++i) control >> word;
    Held held{std::stoi(word), ""};
    iteration >> word >> word >> held.deflection;
    return held;
  }

  static void Enter(long double deflection) { ProgramData->MaxDeflection = deflection; }

  testsupport::TempDir dir;
  TStageTestHost host;
  testsupport::ScriptedPrompter prompt;
};

TEST_F(StageCountTest, GoingUpFromOneCopiesTheProjectIntoEveryStage) {
  testsupport::WriteBytes(Stage(2), "left from an earlier version\r\n");
  testsupport::WriteBytes(Stage(5), "left from an earlier version\r\n");
  Enter(1.5L);
  SetProjectModified(false);

  ApplyStageCount(3);

  EXPECT_EQ(OnDisk(), "123--");
  for (int stage = 1; stage <= 3; ++stage) {
    EXPECT_EQ(InFile(stage).count, 3) << stage;
    EXPECT_EQ(InFile(stage).deflection, "1.5") << stage;
  }
  EXPECT_EQ(platform::ReadTextLines(Stage(1)).front(), "Pit wall");
  EXPECT_EQ(ProgramData->CurrentStage, 1);
  EXPECT_EQ(ProgramData->StageCount, 3);
  EXPECT_EQ(ProgramData->Title, "Pit wall");
  EXPECT_EQ(host.status, "Construction Stage Number: 1");
  EXPECT_EQ(host.stagesShown, (TStageTestHost::TStagesShown{3, 1}));
  EXPECT_TRUE(IsProjectModified());
}

TEST_F(StageCountTest, GoingUpFromTwoKeepsTheCurrentStageAndItsEdits) {
  ApplyStageCount(2);
  Enter(1.5L);
  SwitchStage(2);
  Enter(2.5L);  // not yet in its stage file

  ApplyStageCount(4);

  EXPECT_EQ(OnDisk(), "1234-");
  const char* expected[] = {"1.5", "2.5", "2.5", "2.5"};
  for (int stage = 1; stage <= 4; ++stage) {
    EXPECT_EQ(InFile(stage).count, 4) << stage;
    EXPECT_EQ(InFile(stage).deflection, expected[stage - 1]) << stage;
  }
  EXPECT_EQ(ProgramData->CurrentStage, 2);
  EXPECT_EQ(ProgramData->MaxDeflection, 2.5L);
  EXPECT_EQ(host.status, "Construction Stage Number: 2");
  EXPECT_TRUE(IsProjectModified());
}

TEST_F(StageCountTest, GoingDownMakesStageOneCurrentAndDeletesTheStagesAbove) {
  ApplyStageCount(4);
  Enter(1.5L);
  SwitchStage(3);
  Enter(3.5L);

  ApplyStageCount(2);

  EXPECT_EQ(OnDisk(), "12---");
  EXPECT_EQ(InFile(1).count, 2);
  EXPECT_EQ(InFile(2).count, 2);
  EXPECT_EQ(ProgramData->CurrentStage, 1);
  EXPECT_EQ(ProgramData->MaxDeflection, 1.5L);
  EXPECT_EQ(host.stagesShown, (TStageTestHost::TStagesShown{2, 1}));
}

// The data of the stage shown become the project's, under the project's
// own title, not the stage line that stage holds in its place.
TEST_F(StageCountTest, GoingToOneKeepsTheCurrentStageAsTheProject) {
  ApplyStageCount(3);
  SwitchStage(3);
  Enter(3.5L);
  SetProjectModified(false);

  ApplyStageCount(1);

  EXPECT_EQ(OnDisk(), "-----");
  EXPECT_EQ(ProgramData->StageCount, 1);
  EXPECT_EQ(ProgramData->CurrentStage, 1);
  EXPECT_EQ(ProgramData->MaxDeflection, 3.5L);
  EXPECT_EQ(ProgramData->Title, "Pit wall");
  EXPECT_EQ(host.status, "");
  EXPECT_EQ(host.stagesShown, (TStageTestHost::TStagesShown{1, 1}));
  EXPECT_FALSE(IsProjectModified());
}

TEST_F(StageCountTest, AnUnchangedCountWritesNothing) {
  ApplyStageCount(3);
  SwitchStage(2);
  fs::remove(Stage(1));
  Enter(2.5L);
  SetProjectModified(false);

  ApplyStageCount(3);

  EXPECT_EQ(OnDisk(), "-23--");
  EXPECT_EQ(ProgramData->CurrentStage, 2);
  EXPECT_EQ(ProgramData->MaxDeflection, 2.5L);
  EXPECT_FALSE(IsProjectModified());
}

// A stage file that cannot be written while the count goes from one to
// another, with a given stage current and a given stage's file blocked.
struct BlockedStage {
  int from, to, current, blocked;
};

void PrintTo(const BlockedStage& c, std::ostream* out) {
  *out << c.from << " to " << c.to << ", stage " << c.current << " current, stage " << c.blocked << " blocked";
}

class BlockedStageFileTest : public StageCountTest, public testing::WithParamInterface<BlockedStage> {};

// A stage file that cannot be written stops the change before it takes
// hold: the project, its stage files and its modified state are as before,
// and the same OK works once the file can be written.
TEST_P(BlockedStageFileTest, AStageFileThatCannotBeWrittenChangesNothing) {
  const BlockedStage& c = GetParam();
  for (int stage = 1; stage <= 5; ++stage) fs::remove_all(Stage(stage));
  NewProject();
  ProgramData->FileName = dir.File("wall.kv4d");
  if (c.from > 1) ApplyStageCount(c.from);
  SwitchStage(c.current);
  Enter(7.5L);  // the current stage's edit
  // Where the current stage's own file is blocked, its edit is only in
  // memory and must stay there.
  if (c.from > 1 && c.blocked != c.current) SaveStage();
  SetProjectModified(true);
  std::map<int, std::string> before;  // the stage files there are
  for (int stage = 1; stage <= 5; ++stage)
    if (fs::exists(Stage(stage))) before[stage] = testsupport::ReadBytes(Stage(stage));
  // Read-only where the file exists (it is read back, never replaced),
  // a folder where it does not.
  if (fs::exists(Stage(c.blocked)))
    fs::permissions(Stage(c.blocked), fs::perms::owner_read);
  else
    fs::create_directories(Stage(c.blocked) + "/keep");
  prompt.shown.clear();

  EXPECT_THROW(ApplyStageCount(c.to), EInOutError);

  EXPECT_EQ(ProgramData->StageCount, c.from);
  EXPECT_EQ(ProgramData->CurrentStage, c.current);
  EXPECT_EQ(ProgramData->MaxDeflection, 7.5L);
  EXPECT_TRUE(IsProjectModified());
  for (int stage = 1; stage <= 5; ++stage) {
    if (stage == c.blocked) continue;
    EXPECT_EQ(fs::exists(Stage(stage)), before.count(stage) == 1) << stage;
    if (fs::exists(Stage(stage))) {
      EXPECT_EQ(testsupport::ReadBytes(Stage(stage)), before[stage]) << stage;
    }
  }

  if (fs::is_directory(Stage(c.blocked)))
    fs::remove_all(Stage(c.blocked));
  else
    fs::permissions(Stage(c.blocked), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(ApplyStageCount(c.to));
  EXPECT_EQ(ProgramData->StageCount, c.to);
  EXPECT_EQ(InFile(c.to).count, c.to);
}

INSTANTIATE_TEST_SUITE_P(Counts, BlockedStageFileTest,
                         testing::Values(BlockedStage{1, 3, 1, 2}, BlockedStage{1, 2, 1, 1}, BlockedStage{2, 4, 2, 4},
                                         BlockedStage{2, 4, 2, 1}, BlockedStage{4, 2, 3, 2}, BlockedStage{3, 5, 1, 3},
                                         BlockedStage{2, 3, 2, 2}),
                         [](const testing::TestParamInfo<BlockedStage>& row) {
                           const BlockedStage& c = row.param;
                           return "From" + std::to_string(c.from) + "To" + std::to_string(c.to) + "OnStage" +
                                  std::to_string(c.current) + "Stage" + std::to_string(c.blocked) + "Blocked";
                         });

// A stage file cut short is reported as it is read back; the change is then
// left undone rather than made from what little was read.
TEST_F(StageCountTest, AStageFileThatCannotBeReadChangesNothing) {
  ApplyStageCount(2);
  Enter(2.5L);
  SaveStage();
  testsupport::WriteBytes(Stage(2), "Pit wall\r\n1\r\n");
  const std::string cut = testsupport::ReadBytes(Stage(2));
  SetProjectModified(false);

  EXPECT_FALSE(ApplyStageCount(3));

  EXPECT_FALSE(prompt.shown.empty());
  EXPECT_EQ(OnDisk(), "12---");
  EXPECT_EQ(testsupport::ReadBytes(Stage(2)), cut);
  EXPECT_EQ(ProgramData->StageCount, 2);
  EXPECT_EQ(ProgramData->CurrentStage, 1);
  EXPECT_EQ(ProgramData->MaxDeflection, 2.5L);
  EXPECT_FALSE(IsProjectModified());
  EXPECT_EQ(host.stagesShown, (TStageTestHost::TStagesShown{2, 1}));  // as the first change left them
}

TEST_F(StageCountTest, AProjectNamedLikeAStageFileIsNotStaged) {
  ProgramData->FileName = dir.File("wall.st1");
  testsupport::WriteBytes(ProgramData->FileName, "the project\r\n");

  EXPECT_THROW(ApplyStageCount(2), EInOutError);
  ApplyStageCount(1);

  EXPECT_EQ(ProgramData->StageCount, 1);
  EXPECT_EQ(testsupport::ReadBytes(ProgramData->FileName), "the project\r\n");
}

}  // namespace
