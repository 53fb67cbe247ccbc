#include "project/stage_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gridtable/grid_table.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "project/stage_test_host.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace {

// Stage 2 of a new English project, as the stage writer writes it.
const std::string kStage2 =
    " Stage No : 2\r\n1 0\t1\t0\t0\t2 0 2 0\r\n0 0\t100\t1E-5\t0\r\n0\t1\t1\t0\r\n0\r\n0\r\n"
    "0\t0\t0\t0\t0\t1\t1\t0\r\n0\t0\t0\t0\t0\t0\r\n0\r\n1\r\n1 0 \r\n0 0 0.0  0 0 0.0  \r\n0 0 0.0  0 0 0.0  \r\n2\r\n";

class StageReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    NewProject();
    ProgramData->StageCount = 2;
  }

  void Read(const std::string& text) {
    testsupport::WriteBytes(path, text);
    ReadStageFile(path);
  }
  static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }

  testsupport::TempDir dir;
  // "Stützwand", and as messages show it.
  std::string path = dir.File("St\xc3\xbctzwand.st2");
  std::string shownPath = dir.File("St\xfctzwand.st2");
  TStageTestHost host;
  testsupport::ScriptedPrompter prompt;
  TProjectTables& t = ProjectTables();
};

TEST_F(StageReaderTest, TheStageNumberEndsTheFileEvenWhenItIsNine) {
  Read(kStage2);
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(ProgramData->Title, "New Wall") << "the project keeps its title";
  EXPECT_EQ(ProgramData->StageCount, 2);
  EXPECT_EQ(ProgramData->LongTermMarker, 2);
  EXPECT_FALSE(ProgramData->LongTermAnalysis);

  Read(Replaced(kStage2, "  \r\n2\r\n", "  \r\n9\r\n"));
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  EXPECT_EQ(ProgramData->LongTermMarker, 9);
  EXPECT_TRUE(ProgramData->LongTermAnalysis);
}

// The moment-EI count of the stage, 0 included, is the row count of the
// sets; a file that stops before it leaves the sets alone.
TEST_F(StageReaderTest, MomentCurveSetsFollowTheCountReadOnly) {
  t.MEICurves.SetRowCount(3);
  Read(kStage2.substr(0, kStage2.find(" 2 0\r\n") + 3));
  EXPECT_EQ(prompt.Last(), "Stage file " + shownPath + "\rThis file either invalid or incomplete.");
  EXPECT_EQ(t.MEICurves.RowCount(), 3);

  Read(kStage2);
  EXPECT_EQ(t.MEICurves.RowCount(), t.MEICurves.MinRows());
  EXPECT_FALSE(ProgramData->ApplyMEICurves);
  EXPECT_FALSE(IsProjectModified());
}

// A stage carries a generated earth pressure as 2; a mode it never holds
// keeps the flag of the stage before. Restraints and concentrated loads
// follow the stage's own counts.
TEST_F(StageReaderTest, FlagsFollowTheStageRules) {
  struct Case {
    int mode;
    int generatedBefore;
    int generated;
  };
  for (const Case c : {Case{0, 1, 0}, Case{2, 0, 1}, Case{3, 0, 0}, Case{3, 1, 1}}) {
    SCOPED_TRACE(c.mode);
    ProgramData->GenerateEarthPressure = c.generatedBefore;
    ProgramData->ApplyRestraints = true;
    ProgramData->ApplyConcentratedLoads = true;
    Read(Replaced(kStage2, "0\t0\t2 0 2 0", "0\t" + std::to_string(c.mode) + "\t2 0 2 0"));
    EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
    EXPECT_EQ(ProgramData->EarthPressureOption, c.mode);
    EXPECT_EQ(ProgramData->GenerateEarthPressure, c.generated);
    EXPECT_EQ(ProgramData->GeneratePYCurves, 1);
    EXPECT_FALSE(ProgramData->ApplyRestraints);
    EXPECT_FALSE(ProgramData->ApplyConcentratedLoads);
  }
}

// A stage switch reads back what the stage writer wrote, a factor of 0.036
// included.
TEST_F(StageReaderTest, AFactorOf0036IsReadAsWritten) {
  Read(Replaced(kStage2, "0\t0\t0\t0\t0\t1\t1\t0", "0\t0\t0\t0\t0\t0.036\t1\t0"));
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  EXPECT_EQ(ProgramData->ActivePressureFactor, 0.036L);
}

// Every error names the stage file; one that cannot be read at all is
// named once, by its own error. A file of another stage count is refused
// before anything of it is taken.
TEST_F(StageReaderTest, ErrorsNameTheStageFile) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"a stage count of another project", Replaced(kStage2, "\t2 0 2 0", "\t2 0 3 0"),
       "Stage file " + shownPath + "\rError on Line 2 Item 8\rA stage count of 2 was expected but not found."},
      {"a word that is no number", Replaced(kStage2, "1E-5", "x"),
       "Stage file " + shownPath + "\rError on Line 3 Item 4\rA floating point number was expected but not found."},
      {"a folder where the file belongs", "", "The file " + shownPath + " cannot be read:\rIs a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramData->Title = "Shown before";
    prompt.shown.clear();
    if (c.text.empty()) {
      std::filesystem::remove(path);
      std::filesystem::create_directory(path);
      ReadStageFile(path);
      std::filesystem::remove(path);
    } else {
      Read(c.text);
    }
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(ProgramData->Title, "Shown before");
    EXPECT_EQ(ProgramData->StageCount, 2);
  }
}

// The text of a stage file held in memory reads as the file does: the same
// values, the same outcome, the same message naming the file.
TEST_F(StageReaderTest, TextHeldInMemoryReadsAsItsFile) {
  for (const std::string& text : {kStage2, Replaced(kStage2, "\t2 0 2 0", "\t2 0 3 0"), Replaced(kStage2, "1E-5", "x"),
                                  Replaced(kStage2, "0\t1\t1\t0", "0\t1\t1\t25000")}) {
    SCOPED_TRACE(text);
    struct Read {
      TReadOutcome outcome;
      std::vector<std::string> shown, lines;
    };
    auto read = [&](const std::function<TReadOutcome()>& how) {
      NewProject();
      ProgramData->StageCount = 2;
      ProgramData->CurrentStage = 2;
      prompt.shown.clear();
      const TReadOutcome outcome = how();
      return Read{outcome, prompt.Texts(), ProgramData->StageLines()};
    };
    testsupport::WriteBytes(path, text);
    const Read fromFile = read([&] { return ReadStageFile(path); });
    const Read fromText = read([&] { return ReadStageText(text, path); });
    EXPECT_EQ(fromText.outcome, fromFile.outcome);
    EXPECT_EQ(fromText.shown, fromFile.shown);
    EXPECT_EQ(fromText.lines, fromFile.lines);
  }
}

}  // namespace
