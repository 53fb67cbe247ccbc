/*
 * Checks that switching the unit system converts every stage file of a three-stage project, or
 * none. The fixture gives each stage its own free height (100 per stage) and wall stiffness (1000
 * per stage) in English units. It then leaves stage 2 current, saved and unmodified. A switch that
 * succeeds must convert all stages, and switching back must restore the originals. Three failures
 * are tested: an overflowing value, an unreadable stage file, and a full disk made with
 * TFileSizeLimit. Each must leave the bytes of every stage file, the current stage, the units and
 * the modified state exactly as before.
 */
#include "project/unit_switch.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <vector>

#include "common/unit_system.h"
#include "gridtable/grid_table.h"
#include "gridtable/units_codes.h"
#include "platform/errors.h"
#include "project/program_data.h"
#include "project/project_columns.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "project/stage_count.h"
#include "project/stage_files.h"
#include "project/stage_switching.h"
#include "project/stage_test_host.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace {

// Writes past limit bytes fail for as long as it lives, as on a full disk.
class TFileSizeLimit {
 public:
  // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
  // process.
  explicit TFileSizeLimit(rlim_t limit) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    limited.rlim_cur = limit;
    // Only the soft limit is lowered; the hard limit stays as it was, so the destructor can raise
    // the soft limit back.
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Restores the limit first, then the signal handler, so no write can raise SIGXFSZ after the old
  // handler returns.
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  // Copying is deleted because each copy would restore the limit and handler again.
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*signal_)(int);
};

// Three stages in English, each with its own free height and wall
// stiffness; stage 2 is current.
class UnitSwitchTest : public testing::Test {
 protected:
  void SetUp() override {
    NewProject();
    ProgramData->FileName = dir.File("wall.kv4d");
    ApplyStageCount(3);
    for (int stage = 1; stage <= 3; ++stage) {
      // Each pass switches to a stage before setting it, so the switch away saves the previous
      // stage's values into its own file.
      SwitchStage(stage);
      ProgramData->FreeHeight = 100.0L * stage;
      ProjectTables().PileSect.Cells(PileSectCol::Stiffness, 0).SetFloat(1000.0L * stage);
    }
    SwitchStage(2);
    // Stage 2 is never switched away from, so it is saved explicitly; after this every stage file
    // holds its values.
    SaveStage();
    SetProjectModified(false);
  }

  std::string Stage(int stage) const { return StageFileName(ProgramData->FileName, stage); }
  // The raw bytes of all three stage files, compared exactly to prove nothing was rewritten.
  std::vector<std::string> StageBytes() const {
    std::vector<std::string> bytes;
    for (int stage = 1; stage <= 3; ++stage) bytes.push_back(testsupport::ReadBytes(Stage(stage)));
    return bytes;
  }
  static long double Stiffness() { return ProjectTables().PileSect.Cells(PileSectCol::Stiffness, 0).AsFloat(); }

  testsupport::TempDir dir;
  TStageTestHost host;
  testsupport::ScriptedPrompter prompt;
};

TEST_F(UnitSwitchTest, EveryStageTakesTheNewSystem) {
  ASSERT_TRUE(SwitchProjectUnits(kSIUnits));
  EXPECT_EQ(ProgramData->CurrentStage, 2);
  EXPECT_EQ(ProgramData->Units, kSIUnits);
  for (int stage : {1, 3, 2}) {
    SCOPED_TRACE(stage);
    SwitchStage(stage);
    EXPECT_EQ(ProgramData->Units, kSIUnits);
    // Free height in inches becomes metres: 100 per stage becomes 2.54 per stage, so stage 3's 300
    // reads 7.62.
    EXPECT_NEAR(static_cast<double>(ProgramData->FreeHeight), 2.54 * stage, 1e-12);
    // The converted stiffness, divided by its English value times the F-L^2 factor from the units
    // code, must be 1.
    EXPECT_NEAR(static_cast<double>(Stiffness() / (1000.0L * stage * UnitsFactor(1, 2, "F-L^2"))), 1.0, 1e-7);
    EXPECT_EQ(ProjectTables().PileSect.Units(), kSIUnits);
  }
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();

  // Switching to the system already held reports false.
  EXPECT_FALSE(SwitchProjectUnits(kSIUnits)) << "the system every stage holds already";
  ASSERT_TRUE(SwitchProjectUnits(kEnglishUnits));
  for (int stage : {1, 2, 3}) {
    SwitchStage(stage);
    // A round trip back to English must return 100 per stage.
    EXPECT_NEAR(static_cast<double>(ProgramData->FreeHeight), 100.0 * stage, 1e-9) << stage;
  }
}

// Whatever stops the switch, no stage has changed: neither the files, nor
// the current stage, nor the modified state.
TEST_F(UnitSwitchTest, AStageThatCannotBeSwitchedLeavesEveryStageAsItWas) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> run;  // raises, or returns the switch's answer
  };
  const auto switchToSI = [] { EXPECT_FALSE(SwitchProjectUnits(kSIUnits)); };
  const Case cases[] = {
      {"a value that would overflow in stage 3",
       [] {
         SwitchStage(3);
         ProgramData->ApplySurcharge = true;
         // Multiplied by 25.4, this value exceeds the largest 80-bit long double (about
         // 1.19e4932), so the conversion must raise EOverflow.
         ProjectTables().SurchargeTable.Cells(SurchargeCol::Distance, 0).SetFloat(1e4931L);  // inches to mm
         SwitchStage(2);
       },
       [] { EXPECT_THROW(SwitchProjectUnits(kSIUnits), EOverflow); }},
      {"stage 3 unreadable", [this] { testsupport::WriteBytes(Stage(3), "not a stage\r\n"); }, switchToSI},
      {"stage 3 cannot be written",
       [] {
         // Stage 3 needs more room than the others; the disk fills before it.
         SwitchStage(3);
         ProgramData->ApplySurcharge = true;
         TGridTable& surcharge = ProjectTables().SurchargeTable;
         // Twenty rows of three filled columns make stage 3's file much larger than the others.
         surcharge.SetRowCount(20);
         for (int r = 0; r < 20; ++r)
           for (int col : {SurchargeCol::Magnitude, SurchargeCol::Distance, SurchargeCol::StripWidth})
             surcharge.Cells(col, r).SetFloat(1234.5678L);
         SwitchStage(2);
       },
       [this] {
         const std::vector<std::string> bytes = StageBytes();
         const std::size_t others = std::max(bytes[0].size(), bytes[1].size());
         // The gap must exceed 400 bytes so that a limit 200 bytes above the others falls between
         // their sizes and stage 3's.
         ASSERT_GT(bytes[2].size(), others + 400);
         // The others still fit under the limit once converted, so only stage 3's write can fail.
         const TFileSizeLimit full(static_cast<rlim_t>(others + 200));
         EXPECT_THROW(SwitchProjectUnits(kSIUnits), EInOutError);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs again for each case, rebuilding the project from scratch.
    SetUp();
    c.arrange();
    ProgramData->FreeHeight = 250.0L;  // edited in the current stage
    SetProjectModified(true);
    SaveStage();
    // The modified flag is set again after SaveStage, so the state checked at the end is the one
    // the switch found.
    SetProjectModified(true);
    const std::vector<std::string> before = StageBytes();

    c.run();

    EXPECT_EQ(StageBytes(), before);
    EXPECT_EQ(ProgramData->CurrentStage, 2);
    EXPECT_EQ(ProgramData->Units, kEnglishUnits);
    EXPECT_EQ(ProgramData->FreeHeight, 250.0L);
    EXPECT_EQ(Stiffness(), 2000.0L);
    EXPECT_TRUE(IsProjectModified());
  }
}

}  // namespace
