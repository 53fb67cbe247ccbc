/*
 * Tests that read project files of the current layout and two older layouts into the global
 * ProgramData and the tables from ProjectTables. A fixture starts each test from a new project,
 * writes the text under test to a temporary file and opens it with a format number. A scripted
 * prompter records each message the reader shows, and a fake main host records the calls made on
 * it. The tests check the outcome (Complete, Partial or Failed), the values that land in the
 * tables after unit conversion, the exact message for each refused value, and that a project read
 * only partly still saves and reads back.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "gridtable/grid_table.h"
#include "project/fake_main_host.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "project/word_reader.h"
#include "support/case_name.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace {

// The members are built in declaration order before SetUp, so the temporary folder, the host and
// the prompter exist before NewProject and every read.
class ReaderTest : public testing::Test {
 protected:
  // Every test starts from the defaults of a new project, titled "New Wall", so a read that stops
  // early can be compared with them.
  void SetUp() override { NewProject(); }

  // Every call writes to the same read.kv4d, so each read in a loop replaces the text of the one
  // before it; format 1 is the current layout.
  TReadOutcome Read(const std::string& text, int format = 1) {
    const std::string path = dir.File("read.kv4d");
    testsupport::WriteBytes(path, text);
    return OpenProject(path, format);
  }
  TReadOutcome ReadFixture(const std::string& name, int format) {
    return OpenProject(testsupport::FixturePath("project/" + name), format);
  }
  // These are the rules that hold after any outcome: each table has at least its minimum rows, the
  // project is not marked modified, and CurrentLayout is set.
  void ExpectUsable() {
    for (const TGridTable* table : t.All()) EXPECT_GE(table->RowCount(), table->MinRows()) << table->Caption();
    EXPECT_FALSE(IsProjectModified());
    EXPECT_TRUE(ProgramData->CurrentLayout);
  }
  // The value is returned as long double, so converted values can be compared exactly where the
  // test expects an exact result.
  long double Cell(const TGridTable& table, int col, int row) { return table.Cells(col, row).AsFloat(); }

  testsupport::TempDir dir;
  TFakeMainHost host;
  testsupport::ScriptedPrompter prompt;
  TProjectTables& t = ProjectTables();
};

// This is the message for a file that ends too early or asks for more rows than a table allows,
// compared byte for byte.
constexpr const char* kIncomplete = "This file either invalid or incomplete.";

const std::string kNewEnglish =
    "New Wall\r\n1 0\t1\t0\t0\t2 0 1 0\r\n0 0\t100\t1E-5\t0\r\n0\t1\t1\t0\r\n0\r\n0\r\n0\t0\t0\t0\t0\t1\t1\t0\r\n"
    "0\t0\t0\t0\t0\t0\r\n0\r\n1\r\n1 0 \r\n0 0 0.0  0 0 0.0  \r\n0 0 0.0  0 0 0.0  \r\n0\r\n";

TEST_F(ReaderTest, ANewProjectFileReadsBackAsANewProject) {
  // The table is given 4 rows first, so the check on 1 row shows that reading resizes the table
  // instead of adding to it.
  t.PileSect.SetRowCount(4);
  EXPECT_EQ(Read(kNewEnglish), TReadOutcome::Complete);
  const TProgramData& p = *ProgramData;
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(p.FileName, dir.File("read.kv4d"));
  EXPECT_EQ(p.Title, "New Wall");
  EXPECT_EQ(p.EarthPressureMode, 0);
  EXPECT_EQ(p.PYCurveMode, 2);
  EXPECT_EQ(p.GeneratePYCurves, 1) << "generated p-y curves survive a save with no earth pressure";
  EXPECT_EQ(p.ClosureTolerance, 0.00001L);
  EXPECT_EQ(t.PileSect.RowCount(), 1);
  EXPECT_EQ(t.NewSoil.RowCount(), 1);
  ExpectUsable();
}

TEST_F(ReaderTest, Version3FileWithTheSingleSurchargeAndEnglishUnits) {
  // Format 2 reads this fixture in the layout of version 3.
  EXPECT_EQ(ReadFixture("version3.kvd", 2), TReadOutcome::Complete);
  const TProgramData& p = *ProgramData;
  EXPECT_EQ(p.Title, "Old wall 3.0");
  EXPECT_EQ(p.Units, 1);
  EXPECT_TRUE(p.ApplyRestraints);
  ASSERT_EQ(t.SoilLayer.RowCount(), 1);
  EXPECT_EQ(t.SoilLayer.Cells(1, 0).AsInteger(), 5);
  EXPECT_EQ(Cell(t.SoilLayer, 2, 0), 0.1L);
  EXPECT_EQ(Cell(t.PileSect, 3, 0), 2.5E9L);
  EXPECT_EQ(p.EarthPressureMode, 2);
  EXPECT_EQ(p.EarthPressureOption, 2);
  EXPECT_EQ(p.GenerateEarthPressure, 1);
  EXPECT_EQ(p.GeneratePYCurves, 1);
  EXPECT_FALSE(p.ApplyConcentratedLoads);
  EXPECT_FALSE(p.ApplyPYModifiers);
  EXPECT_EQ(t.PYMod.RowCount(), 2) << "raised to its minimum";
  EXPECT_EQ(p.StageCount, 1);
  EXPECT_EQ(p.MEICurveCount, 0);
  EXPECT_EQ(p.Increments, 10);
  EXPECT_EQ(p.FreeHeight, 120.0L);
  EXPECT_EQ(p.ActivePressureFactor, 1.0L) << "0.036 stands for 1";
  EXPECT_EQ(p.WaterTableDepths[1], 96.0L);

  // The one surcharge of this layout arrives as three rows numbered 1 to 3, each with 60 in column
  // 2 and 48 in column 3, and SurchargeDistance keeps the 60.
  EXPECT_TRUE(p.ApplySurcharge);
  ASSERT_EQ(t.SurchargeTable.RowCount(), 3);
  const long double magnitudes[] = {1000.0L, 50.0L, 3.5L};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(t.SurchargeTable.Cells(0, r).AsInteger(), r + 1);
    EXPECT_EQ(Cell(t.SurchargeTable, 1, r), magnitudes[r]);
    EXPECT_EQ(Cell(t.SurchargeTable, 2, r), 60.0L);
    EXPECT_EQ(Cell(t.SurchargeTable, 3, r), 48.0L);
  }
  EXPECT_EQ(p.SurchargeDistance, 60.0L);

  ASSERT_EQ(t.NewSoil.RowCount(), 2);
  // These values pass through a unit conversion whose result need not be exactly the decimal
  // number, so they are compared with a tolerance.
  EXPECT_NEAR(static_cast<double>(Cell(t.NewSoil, 1, 0)), 10.0, 1e-15);
  const TGridTable& clay = *t.NewSoil.Cells(2, 0).AsTable();
  EXPECT_NEAR(static_cast<double>(Cell(clay, 0, 0)), 120.0, 1e-5);
  EXPECT_EQ(Cell(clay, 1, 0), 288.0L);
  EXPECT_EQ(Cell(clay, 2, 0), 0.007L);
  EXPECT_EQ(Cell(clay, 3, 1), 600.0L);
  const TGridTable& sand = *t.NewSoil.Cells(2, 1).AsTable();
  EXPECT_EQ(sand.Caption(), "Sand");
  EXPECT_EQ(sand.RowNumber(), 2);
  EXPECT_EQ(Cell(sand, 1, 0), 30.0L);
  EXPECT_EQ(Cell(sand, 2, 1), 90.0L);
  EXPECT_NEAR(static_cast<double>(Cell(sand, 0, 1)), 129.6, 1e-12);

  EXPECT_TRUE(p.ApplyExternalPYCurves);
  ASSERT_EQ(t.PYCurves.RowCount(), 1);
  EXPECT_EQ(Cell(t.PYCurves, 2, 0), 1.0L);
  EXPECT_EQ(Cell(t.PYCurves, 3, 0), 1.0L);
  const TGridTable& curve = *t.PYCurves.Cells(1, 0).AsTable();
  ASSERT_EQ(curve.RowCount(), 2);
  EXPECT_EQ(Cell(curve, 1, 0), -100.0L);
  EXPECT_EQ(p.LongTermMarker, 0);
  ExpectUsable();
}

TEST_F(ReaderTest, Version2FileWithThicknessesAndOneParameterSet) {
  // Format 3 is the oldest layout, whose soil layers are stored as thicknesses with one parameter
  // set.
  EXPECT_EQ(ReadFixture("version2.kvd", 3), TReadOutcome::Complete);
  const TProgramData& p = *ProgramData;
  EXPECT_EQ(p.Units, 2);
  EXPECT_EQ(p.StageCount, 1);
  EXPECT_EQ(p.MEICurveCount, 0);
  EXPECT_EQ(p.EarthPressureMode, 0);
  EXPECT_EQ(p.GeneratePYCurves, 1);
  EXPECT_EQ(p.BackfillSlope, 5.0L);
  EXPECT_EQ(p.ActivePressureFactor, 1.0L);
  EXPECT_TRUE(p.ApplySurcharge);
  EXPECT_EQ(t.SurchargeTable.RowCount(), 3);
  EXPECT_EQ(Cell(t.SurchargeTable, 2, 2), 5.0L);

  ASSERT_EQ(t.NewSoil.RowCount(), 4);
  // The thicknesses in the file come back as running depths.
  const long double depths[] = {10.0L, 15.0L, 35.0L, 37.0L};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Cell(t.NewSoil, 1, i), depths[i]);
  const TGridTable& clay = *t.NewSoil.Cells(2, 0).AsTable();
  // The single parameter set is copied into both rows of the sub-table, so rows 0 and 1 are equal.
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(Cell(clay, 0, row), 18.0L);
    EXPECT_EQ(Cell(clay, 1, row), 40.0L);
    EXPECT_EQ(Cell(clay, 2, row), 0.01L);
    EXPECT_EQ(Cell(clay, 3, row), 100.0L);
  }
  const TGridTable& sand = *t.NewSoil.Cells(2, 1).AsTable();
  EXPECT_EQ(Cell(sand, 1, 1), 35.0L);
  EXPECT_EQ(Cell(sand, 2, 1), 30000.0L);
  EXPECT_EQ(t.NewSoil.Cells(2, 2).AsTable()->Caption(), "Weak Rock");
  EXPECT_EQ(Cell(*t.NewSoil.Cells(2, 2).AsTable(), 0, 0), 0.0L);
  EXPECT_EQ(Cell(*t.NewSoil.Cells(2, 3).AsTable(), 1, 1), 5000.0L);

  ASSERT_EQ(t.PYCurves.RowCount(), 1);
  EXPECT_EQ(t.PYCurves.Cells(0, 0).AsInteger(), 3);
  EXPECT_EQ(Cell(t.PYCurves, 2, 0), 1.0L);
  EXPECT_EQ(Cell(*t.PYCurves.Cells(1, 0).AsTable(), 0, 1), 0.1L);
  EXPECT_FALSE(p.LongTermAnalysis) << "the 9 after the curves is no marker in this layout";
  EXPECT_EQ(p.LongTermMarker, 0);
  ExpectUsable();
}

// The oldest layout holds English thicknesses in feet and the writer writes
// depths in inches: a depth that fits in feet only is refused, so that what
// was read can be saved.
TEST_F(ReaderTest, Version2DepthTooLargeForInchesIsInvalid) {
  std::string text = testsupport::ReadBytes(testsupport::FixturePath("project/version2.kvd"));
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"2 0\t1\t0", "1 0\t1\t0"}, {"\n4 5\r", "\n4 5E4931\r"}}) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  // The refused value is reported and reading stops, yet the part read before it is kept.
  EXPECT_EQ(Read(text, 3), TReadOutcome::Partial);
  EXPECT_EQ(prompt.Last(), "Error on Line 12 Item 2\rA floating point number was expected but not found.");
  ExpectUsable();
  // Saving after a partial read must not throw, which shows that the out-of-range value was never
  // stored.
  ProgramData->FileName = dir.File("saved.kv4d");
  EXPECT_NO_THROW(ProgramData->SaveToFile());
}

// The open dialog's fourth filter (all files) reads the oldest layout.
TEST_F(ReaderTest, AnyOtherFormatNumberIsTheOldestLayout) {
  // Filter 4 reaches the reader as format 4, which reads the version-2 fixture in full.
  EXPECT_EQ(ReadFixture("version2.kvd", 4), TReadOutcome::Complete);
  EXPECT_EQ(t.NewSoil.RowCount(), 4);
}

TEST_F(ReaderTest, OlderLayoutWithoutSurchargeDistanceHasNoSurcharge) {
  std::string text = testsupport::ReadBytes(testsupport::FixturePath("project/version3.kvd"));
  // The 7 characters "1.5\t60\t" become "1.5\t0\t", so the surcharge distance is 0.
  text.replace(text.find("1.5\t60\t"), 7, "1.5\t0\t");
  EXPECT_EQ(Read(text, 2), TReadOutcome::Complete);
  EXPECT_FALSE(ProgramData->ApplySurcharge);
  // With no distance, the surcharge table is left with one row of zeros.
  EXPECT_EQ(t.SurchargeTable.RowCount(), 1);
  EXPECT_EQ(Cell(t.SurchargeTable, 1, 0), 0.0L);
}

// The older layouts held 0.036 where the factor 1 is meant; a current file
// holds the factor the user typed.
TEST_F(ReaderTest, OnlyTheOlderLayoutsReplaceTheExactFactor0036) {
  struct Case {
    const char* fixture;
    int format;
    const char* factor;
    long double read;
  };
  // Only the exact text 0.036 in an older layout turns into 1; 0.0360001 and any value in the
  // current layout are kept as written.
  for (const Case& c : {Case{"version3.kvd", 2, "0.036", 1.0L}, Case{"version2.kvd", 3, "0.036", 1.0L},
                        Case{"version3.kvd", 2, "0.0360001", 0.0360001L}, Case{"new_si.kv4d", 1, "0.036", 0.036L},
                        Case{"new_si.kv4d", 1, "0.0360001", 0.0360001L}}) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.factor);
    // Each case reads the fixture again, because the file text is edited per case.
    std::string text = testsupport::ReadBytes(testsupport::FixturePath(std::string("project/") + c.fixture));
    // The factor stands before the wall code 1.
    const std::string factor = c.format == 1 ? "\t1\t1\t0\r\n0\t0\t0" : "\t0.036\t1\t";
    const std::size_t at = text.find(factor);
    ASSERT_NE(at, std::string::npos);
    // factor.find('\t', 1) + 1 is the length of the leading tab, the old factor and the tab after
    // it. For "\t0.036\t1\t" that is 7, and for the current layout's "\t1\t1\t…" it is 3, so only
    // the factor field is replaced.
    text.replace(at, factor.find('\t', 1) + 1, std::string("\t") + c.factor + "\t");
    EXPECT_EQ(Read(text, c.format), TReadOutcome::Complete);
    EXPECT_EQ(ProgramData->ActivePressureFactor, c.read);
  }
}

TEST_F(ReaderTest, LongTermBlockHasItsOwnSoilLayersAndLoads) {
  // The short-term part has earth-pressure mode 3 and ends in the marker 9. The long-term part
  // after it has its own title, mode 1, one distributed load "24\t1" and soil layers of types 4
  // and 1.
  const std::string text =
      "Wall\r\n1 0\t1\t0\t3\t2 0 1 0\r\n0 0\t100\t1E-5\t0\r\n0\t1\t1\t0\r\n0\r\n0\r\n0\t0\t0\t0\t0\t1\t1\t0\r\n"
      "0\t0\t0\t0\t0\t0\r\n0\r\n1\r\n1 12 \r\n0 0 0.0  0 0 0.0  \r\n0 0 0.0  0 0 0.0  \r\n9\r\n"
      "Wall long\r\n1 0\t1\t0\t1\t2 0 1 0\r\n0 0\t100\t1E-5\t0\r\n0\t1\t1\t0\r\n0\r\n0\r\n1\r\n24\t1\r\n"
      "0\t0\t0\t0\t0\t1\t1\t0\r\n0\t0\t0\t0\t0\t0\r\n0\r\n2\r\n4 24 \r\n0.1 0.0  30 0.0  20 0.0  \r\n"
      "0.1 0.0  31 0.0  21 0.0  \r\n1 48 \r\n0.05 1 0.0  0.01 30 0.0  \r\n0.05 1 0.0  0.01 30 0.0  \r\n0\r\n";
  EXPECT_EQ(Read(text), TReadOutcome::Complete);
  const TProgramData& p = *ProgramData;
  EXPECT_TRUE(p.LongTermAnalysis);
  // The title is taken from the long-term part, the last one read.
  EXPECT_EQ(p.Title, "Wall long");
  EXPECT_EQ(p.EarthPressureOption, 3) << "the short-term choice";
  EXPECT_TRUE(p.UserEarthPressure);
  EXPECT_EQ(p.GenerateEarthPressure, 0);
  ASSERT_EQ(t.LongDist.RowCount(), 1);
  // The distributed load row "24\t1" in inches comes back as depth 24 / 12 = 2 and load 1 × 12 =
  // 12.
  EXPECT_EQ(Cell(t.LongDist, 0, 0), 2.0L);
  EXPECT_EQ(Cell(t.LongDist, 1, 0), 12.0L);
  EXPECT_EQ(t.NewSoil.RowCount(), 1);
  // The short-term layer bottom of 12 inches becomes 1.
  EXPECT_EQ(Cell(t.NewSoil, 1, 0), 1.0L);
  ASSERT_EQ(t.LongSoil.RowCount(), 2);
  EXPECT_EQ(t.LongSoil.Cells(2, 0).AsTable()->Caption(), "Sand");
  EXPECT_EQ(Cell(*t.LongSoil.Cells(2, 0).AsTable(), 1, 1), 31.0L);
  EXPECT_EQ(t.LongSoil.Cells(2, 1).AsTable()->Caption(), "Clay");
  // The clay value 1 on its parameter line comes back multiplied by 144; the sand value 31 is not
  // converted.
  EXPECT_EQ(Cell(*t.LongSoil.Cells(2, 1).AsTable(), 1, 0), 144.0L);
  ExpectUsable();
}

// One bad file is kNewEnglish with one substring replaced; `what` names the case.
struct BadFile {
  const char* what;
  std::string from;
  std::string to;  // replaces from; the file ends after it when cut is set
  const char* message;
  TReadOutcome outcome;
  bool cut = false;
};

// gtest uses this overload, so a failing case is printed by its description instead of its bytes.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.what; }

const BadFile kBadFiles[] = {
    {"truncated in the concentrated loads", "0\r\n0\r\n0\t0\t0\t0\t0\t1", "2\r\n1\t0\t1\t5\t0\t0\r\n",
     "This file either invalid or incomplete.", TReadOutcome::Partial, true},
    {"truncated in the soil layers", "0 0 0.0  0 0 0.0  \r\n0\r\n", "0 0 ", "This file either invalid or incomplete.",
     TReadOutcome::Partial, true},
    {"a real for an integer", "0 0\t100", "1.5 0\t100",
     "Error on Line 3 Item 1\rAn integer was expected but not found.", TReadOutcome::Partial},
    {"letters for a real", "\t1E-5\t", "\tabc\t",
     "Error on Line 3 Item 4\rA floating point number was expected but not found.", TReadOutcome::Partial},
    {"an infinite real", "\t1E-5\t", "\t1E99999\t",
     "Error on Line 3 Item 4\rA floating point number was expected but not found.", TReadOutcome::Partial},
    {"a huge row count", "1 0\t1\t", "1 0\t2000000000\t", "This file either invalid or incomplete.",
     TReadOutcome::Partial},
    {"a stage count of 6", "2 0 1 0", "2 0 6 0",
     "Error on Line 2 Item 8\rA stage count from 1 to 5 was expected but not found.", TReadOutcome::Partial},
    {"a stage count of 0", "2 0 1 0", "2 0 0 0",
     "Error on Line 2 Item 8\rA stage count from 1 to 5 was expected but not found.", TReadOutcome::Partial},
    {"an earth-pressure mode of 4", "0\t0\t2 0", "0\t4\t2 0",
     "Error on Line 2 Item 5\rA whole number from 0 to 3 was expected but not found.", TReadOutcome::Partial},
    {"a choice outside its items", "0\t1\t1\t0", "0\t1\t3\t0",
     "Error on Line 4 Item 3\rA whole number from 1 to 2 was expected but not found.", TReadOutcome::Partial},
    {"a soil type of 9", "1 0 \r\n", "9 0 \r\n",
     "Error on Line 11 Item 1\rA soil type from 1 to 7 was expected but not found.", TReadOutcome::Failed},
    {"an empty line among the values", "0\r\n0\r\n0\t0", "0\r\n\r\n0\r\n0\t0",
     "Error on Line 6 Item 1\rAn integer was expected but not found.", TReadOutcome::Failed},
};

// Each BadFile row becomes one run of the fixture above.
class InvalidFileTest : public ReaderTest, public testing::WithParamInterface<BadFile> {};

// Each keeps what was read before the error and leaves a usable project.
TEST_P(InvalidFileTest, IsReportedWithItsLine) {
  const BadFile& c = GetParam();
  std::string text = kNewEnglish;
  const std::size_t at = text.find(c.from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, c.from.size(), c.to);
  // Truncating right after the replacement makes the file end inside the block named by the case.
  if (c.cut) text.resize(at + c.to.size());
  // Messages shown earlier are cleared, so exactly one message has to come from this read.
  prompt.shown.clear();
  EXPECT_EQ(Read(text), c.outcome);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].kind, testsupport::PromptRecord::Information);
  EXPECT_EQ(prompt.shown[0].text, c.message);
  EXPECT_EQ(ProgramData->Title, "New Wall");
  ExpectUsable();
  // A value refused is never stored, so what was read can be saved.
  EXPECT_EQ(ProgramData->StageCount, 1);
  // A save after the refused read must not throw.
  ProgramData->FileName = dir.File("saved.kv4d");
  EXPECT_NO_THROW(ProgramData->SaveToFile());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, InvalidFileTest, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& row) {
                           // CaseName turns the description into the suffix of the generated test
                           // name.
                           return testsupport::CaseName(row.param.what);
                         });

// Inputs the fuzzer found; the format is the digit before the extension.
// However far a file was read, what the project then holds writes a file
// that reads back completely and writes again to the same bytes.
TEST_F(ReaderTest, FuzzFindingsReadToAUsableProjectThatWritesBack) {
  for (const char* name : {"mode4_format1.kv4d", "mode20_format3.kvd"}) {
    SCOPED_TRACE(name);
    const std::string file(name);
    // The format is the character before the first dot: "mode4_format1.kv4d" gives 1 and
    // "mode20_format3.kvd" gives 3.
    const int format = file[file.find('.') - 1] - '0';
    // The outcome is ignored here, since only the state left behind is checked.
    ReadFixture("fuzz/" + file, format);
    ExpectUsable();
    ProgramData->FileName = dir.File("first.kv4d");
    ProgramData->SaveToFile();
    // Once written, the project must read back completely, and a second save must match the first
    // byte for byte.
    EXPECT_EQ(OpenProject(ProgramData->FileName, 1), TReadOutcome::Complete);
    ProgramData->FileName = dir.File("second.kv4d");
    ProgramData->SaveToFile();
    EXPECT_EQ(testsupport::ReadBytes(dir.File("second.kv4d")), testsupport::ReadBytes(dir.File("first.kv4d")));
  }
}

// Text held in memory reads as the same bytes in a file do, whatever the
// layout and however far the reading gets.
TEST_F(ReaderTest, TextInMemoryReadsAsTheFileDoes) {
  struct Case {
    const char* name;
    int format;
  };
  for (const Case& c :
       {Case{"version3.kvd", 2}, Case{"version2.kvd", 3}, Case{"new_si.kv4d", 1}, Case{"fuzz/mode4_format1.kv4d", 1}}) {
    SCOPED_TRACE(c.name);
    const std::string path = testsupport::FixturePath(std::string("project/") + c.name);
    // The file read gives the outcome, the saved lines and the messages that the read from memory
    // must reproduce.
    const TReadOutcome fromFile = OpenProject(path, c.format);
    const std::vector<std::string> lines = ProgramData->SaveToLines();
    const std::vector<std::string> shown = prompt.Texts();
    prompt.shown.clear();
    // The outcome starts as Failed, so a call that never sets it can pass only where the file read
    // failed too.
    TReadOutcome fromText = TReadOutcome::Failed;
    ProgramData = TProgramData::CreateFromText(testsupport::ReadBytes(path), c.format, &fromText);
    EXPECT_EQ(fromText, fromFile);
    EXPECT_EQ(prompt.Texts(), shown);
    EXPECT_EQ(ProgramData->SaveToLines(), lines);
    // Text read from memory names no file, so the default name stays.
    EXPECT_EQ(ProgramData->FileName, "NewWall.kv4d");
  }
}

// A file whose lines end in LF alone, as an editor may leave it, reads as
// the same file with CR LF does.
TEST_F(ReaderTest, LinesEndedByLFAloneReadAsCRLFLines) {
  struct Case {
    const char* name;
    int format;
  };
  for (const Case& c : {Case{"new_si.kv4d", 1}, Case{"version3.kvd", 2}, Case{"version2.kvd", 3}}) {
    SCOPED_TRACE(c.name);
    const std::string text = testsupport::ReadBytes(testsupport::FixturePath(std::string("project/") + c.name));
    ASSERT_EQ(Read(text, c.format), TReadOutcome::Complete);
    const std::vector<std::string> lines = ProgramData->SaveToLines();
    std::string lineFeeds;
    // Removing every CR turns each CR LF into a lone LF and leaves all other bytes unchanged.
    for (const char ch : text)
      if (ch != '\r') lineFeeds += ch;
    EXPECT_EQ(Read(lineFeeds, c.format), TReadOutcome::Complete);
    // No message may appear; the last message, if any, is printed when this fails.
    EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
    EXPECT_EQ(ProgramData->SaveToLines(), lines);
  }
}

// A count above its table's row limit is an invalid file however many
// values follow it: nothing of the size it asks for is made.
TEST_F(ReaderTest, ACountAboveTheRowLimitIsInvalid) {
  struct Case {
    const char* what;
    std::string from, to;
    // A reference to the table whose count is raised, checked after the read.
    const TGridTable& table;
    int format = 1;
  };
  // Line 2 with the earth-pressure mode 1, for the distributed loads.
  const std::string userPressure = "1 0\t1\t0\t1\t2 0 1 0";
  // The text before and after the counts for concentrated loads and springs, replaced with a count
  // above the limit.
  const std::string springs = "0\t1\t1\t0\r\n0\r\n0\r\n";
  // This text holds the surcharge count and the soil-layer count.
  const std::string surcharges = "0\t0\t0\t0\t0\t0\r\n0\r\n1\r\n";
  const Case cases[] = {
      {"restraints", "1 0\t1\t0", "1 11\t1\t0", t.SoilLayer},
      {"wall sections", "1 0\t1\t0", "1 0\t11\t0", t.PileSect},
      {"p-y modifiers", "1 0\t1\t0\t0", "1 0\t1\t31\t0", t.PYMod},
      {"p-y curve sets", "2 0 1 0", "2 31 1 0", t.PYCurves},
      {"moment-EI curve sets", "2 0 1 0", "2 0 1 21", t.MEICurves},
      {"concentrated loads", springs, "0\t1\t1\t0\r\n21\r\n0\r\n", t.BoundCond},
      {"springs", springs, "0\t1\t1\t0\r\n0\r\n21\r\n", t.SoilStrength},
      {"distributed loads", springs, springs + "101\r\n", t.DistLoad},
      {"surcharges", surcharges, "0\t0\t0\t0\t0\t0\r\n21\r\n1\r\n", t.SurchargeTable},
      {"soil layers", surcharges, "0\t0\t0\t0\t0\t0\r\n0\r\n11\r\n", t.NewSoil},
      {"soil layers of version 2.0", "\r\n4\r\n1 10", "\r\n11\r\n1 10", t.NewSoil, 3},
  };
  // Enough values after the count for every row it asks for.
  std::string values = "\r\n";
  // Ten thousand values follow the count, so the failure comes from the count itself and not from
  // the file running out.
  for (int i = 0; i < 10000; ++i) values += "1 ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text =
        c.format == 1 ? kNewEnglish : testsupport::ReadBytes(testsupport::FixturePath("project/version2.kvd"));
    if (&c.table == &t.DistLoad) text.replace(text.find("1 0\t1\t0\t0\t2 0 1 0"), userPressure.size(), userPressure);
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    prompt.shown.clear();
    EXPECT_EQ(Read(text + values, c.format), TReadOutcome::Partial);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kIncomplete});
    // The table may hold no more than its limit, or its minimum where that is larger, however many
    // rows were asked for.
    EXPECT_LE(c.table.RowCount(), std::max(c.table.MaxRows(), c.table.MinRows()));
    ExpectUsable();
  }
}

// The rows of a curve are held to the limit of its sub-table.
TEST_F(ReaderTest, ACurveAboveItsPointLimitIsInvalid) {
  struct Case {
    const char* what;
    const char* control;  // the counts of line 2 from the p-y curve sets on
    const char* curve;    // the set's line
    int points;
  };
  const std::string lastSoilRow = "0 0 0.0  0 0 0.0  \r\n0\r\n";
  for (const Case& c :
       {Case{"p-y curve", "2 1 1 0", "5\t18\t1\t1", 18}, Case{"moment-EI curve", "2 0 1 1", "1\t2\t101", 101}}) {
    SCOPED_TRACE(c.what);
    std::string text = kNewEnglish;
    text.replace(text.find("2 0 1 0"), 7, c.control);
    // The last soil row and the closing "0" are replaced with that soil row and the curve set's
    // line, and the points follow it.
    text.replace(text.find(lastSoilRow), lastSoilRow.size(), "0 0 0.0  0 0 0.0  \r\n" + std::string(c.curve) + "\r\n");
    // Exactly `points` pairs follow, so the file is long enough and only the point count above the
    // sub-table limit causes the error.
    for (int i = 0; i < c.points; ++i) text += "1\t2\r\n";
    text += "0\r\n";
    prompt.shown.clear();
    EXPECT_EQ(Read(text), TReadOutcome::Partial);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kIncomplete});
    ExpectUsable();
  }
}

TEST_F(ReaderTest, AHugePointCountIsInvalid) {
  const std::string text =
      "W\r\n2 0\t1\t0\t0\t0 1 1 0\r\n0 0\t1\t1\t0\r\n0\t1\t1\t0\r\n0\r\n0\r\n3\t2000000000\t1\t1\r\n0\t0\r\n0\r\n";
  EXPECT_EQ(Read(text), TReadOutcome::Partial);
  EXPECT_EQ(prompt.Last(), "This file either invalid or incomplete.");
  // The curve's sub-table keeps its 2 rows instead of growing toward the count.
  EXPECT_EQ(t.PYCurves.Cells(1, 0).AsTable()->RowCount(), 2);
  ExpectUsable();
}

// A file that cannot be read at all is a failed read, not a partial one;
// so is a device named as a project.
TEST_F(ReaderTest, AFileThatCannotBeReadIsAFailedRead) {
  // These cases are a missing file, the temporary folder itself, and a device: none of them reads
  // as a project.
  for (const std::string& file : {dir.File("none.kv4d"), dir.Path(), std::string("/dev/null")}) {
    SCOPED_TRACE(file);
    prompt.shown.clear();
    EXPECT_EQ(OpenProject(file, 1), TReadOutcome::Failed);
    ASSERT_EQ(prompt.shown.size(), 1u);
    // rfind with position 0 checks that the message starts with this text and contains the file
    // name.
    EXPECT_EQ(prompt.Last().rfind("The file " + file + " cannot be read:\r", 0), 0u) << prompt.Last();
    EXPECT_EQ(ProgramData->Title, "New Wall");
    ExpectUsable();
  }
}

// Only the old project's address is kept, to compare it with the one the host received.
TEST_F(ReaderTest, ReplacingTheProjectClosesChildrenWhileTheOldExists) {
  const TProgramData* old = ProgramData.get();
  host.calls.clear();
  Read(kNewEnglish);
  ASSERT_FALSE(host.calls.empty());
  // The host's first call closes the child windows and is given the old project, so the old
  // project still exists when that happens.
  EXPECT_EQ(host.calls.front().Name, "CloseAllChildren");
  EXPECT_EQ(host.calls.front().Project, old);
}

}  // namespace
