/*
 * Tests the writer. The fixture starts each test from a new project named wall.kv4d in a temporary
 * folder. A test sets ProgramData fields and cells of the global tables, saves, and compares the
 * bytes with a fixture or the CR LF lines with expected text. The tests cover the conversion from
 * feet to inches, the modes derived from the options, the tables emptied for options that are off,
 * the long-term block, stage files, and failed saves, which must keep the old file and the
 * modified state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/decimal_separator.h"
#include "gridtable/grid_table.h"
#include "platform/errors.h"
#include "project/fake_main_host.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "support/fixtures.h"

namespace {

class WriterTest : public testing::Test {
 protected:
  void SetUp() override {
    NewProject();
    // Each save writes to this path, so a saved file can be read back from the same name.
    ProgramData->FileName = dir.File("wall.kv4d");
  }
  std::string Save() {
    ProgramData->SaveToFile();
    return testsupport::ReadBytes(ProgramData->FileName);
  }
  // Lines of the saved file without their CR LF.
  std::vector<std::string> SaveLines() {
    const std::string bytes = Save();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "file does not end with CR LF";
    return lines;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  testsupport::TempDir dir;
  TFakeMainHost host;
  TProjectTables& t = ProjectTables();
};

TEST_F(WriterTest, NewProjectInEnglish) {
  EXPECT_EQ(Save(), testsupport::ReadBytes(testsupport::FixturePath("project/new_english.kv4d")));
}

TEST_F(WriterTest, NewProjectInSI) {
  ProgramData->SetUnits(2);
  EXPECT_EQ(Save(), testsupport::ReadBytes(testsupport::FixturePath("project/new_si.kv4d")));
}

TEST_F(WriterTest, SavingClearsTheModifiedState) {
  SetProjectModified(true);
  t.PileSect.SetChanged(true);
  ProgramData->CurrentLayout = false;
  Save();
  EXPECT_FALSE(IsProjectModified());
  EXPECT_TRUE(ProgramData->CurrentLayout);
}

// The worked conversions: a modifier depth of 2.5 ft becomes 30; a load at depth 5 ft with 60
// becomes "60\t5"; a layer bottom of 10 ft becomes 120; a unit weight of 120 becomes 120 / 1728 =
// 0.069444444; a cohesion of 288 becomes 2.
TEST_F(WriterTest, EnglishTableValuesInFeetAreWrittenInInches) {
  TProgramData& p = *ProgramData;
  p.UserEarthPressure = true;
  p.ApplyPYModifiers = true;
  t.NewSoil.Cells(1, 0).SetFloat(10.0L);
  TGridTable& clay = *t.NewSoil.Cells(2, 0).AsTable();
  clay.Cells(0, 0).SetFloat(120.0L);
  clay.Cells(1, 0).SetFloat(288.0L);
  clay.Cells(2, 0).SetFloat(0.007L);
  clay.Cells(3, 0).SetFloat(500.0L);
  t.DistLoad.Cells(0, 1).SetFloat(5.0L);
  t.DistLoad.Cells(1, 1).SetFloat(60.0L);
  t.PYMod.Cells(0, 1).SetFloat(2.5L);
  t.PYMod.Cells(1, 1).SetFloat(0.8L);

  const auto lines = SaveLines();
  EXPECT_EQ(lines[1], "1 0\t1\t2\t1\t2 0 1 0");
  EXPECT_TRUE(Has(lines, "30\t0.8\t1")) << "p-y modifier depth times 12";
  EXPECT_TRUE(Has(lines, "60\t5")) << "distributed load: depth times 12, load divided by 12";
  EXPECT_TRUE(Has(lines, "1 120 ")) << "layer bottom times 12";
  EXPECT_TRUE(Has(lines, "0.069444444 2 0.0  0.007 500 0.0  ")) << "unit weight / 1728, cohesion / 144";
}

TEST_F(WriterTest, SINothingIsConverted) {
  TProgramData& p = *ProgramData;
  p.SetUnits(2);
  p.ApplySurcharge = true;
  t.SurchargeTable.Cells(0, 0).SetInteger(3);
  t.SurchargeTable.Cells(1, 0).SetFloat(12.5L);
  t.SurchargeTable.Cells(2, 0).SetFloat(1500.0L);
  t.SurchargeTable.Cells(3, 0).SetFloat(800.0L);
  t.NewSoil.Cells(1, 0).SetFloat(3.5L);
  t.NewSoil.Cells(2, 0).AsTable()->Cells(0, 0).SetFloat(18.5L);
  const auto lines = SaveLines();
  EXPECT_TRUE(Has(lines, "3\t12.5\t1500\t800"));
  EXPECT_TRUE(Has(lines, "1 3.5 "));
  EXPECT_TRUE(Has(lines, "18.5 0 0.0  0 0 0.0  "));
}

// Units are set to SI, so the pattern of each soil type is seen without any conversion.
TEST_F(WriterTest, SoilParameterRowsFollowTheSoilType) {
  ProgramData->SetUnits(2);
  struct Case {
    int type;
    const char* top;
  };
  // Sub-table column c holds 10 + c in row 0.
  const Case cases[] = {
      {1, "10 11 0.0  12 13 0.0  "},   {2, "10 11 0.0  12 13 0.0  "}, {3, "10 11 0.0  12 13 0.0  "},
      {4, "10 0.0  11 0.0  12 0.0  "}, {5, "10 12 11 13 14 0.0  "},   {6, "10 11 0.0  0.0  0.0  0.0  "},
      {7, "10 11 0.0  12 13 14 "},
  };
  t.NewSoil.SetRowCount(7);
  for (int i = 0; i < 7; ++i) {
    t.NewSoil.Cells(0, i).SetInteger(cases[i].type);
    t.NewSoil.Cells(1, i).SetFloat(i + 1);
    TGridTable& parameters = *t.NewSoil.Cells(2, i).AsTable();
    for (int c = 0; c < parameters.ColumnCount(); ++c) {
      parameters.Cells(c, 0).SetFloat(10 + c);
      parameters.Cells(c, 1).SetFloat(20 + c);
    }
  }
  const auto lines = SaveLines();
  // The line "7" is the soil-layer count; each layer then takes one line for the layer and two for
  // its parameter rows.
  auto layer = std::find(lines.begin(), lines.end(), "7");
  ASSERT_NE(layer, lines.end());
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(cases[i].type);
    EXPECT_EQ(*++layer, std::to_string(cases[i].type) + " " + std::to_string(i + 1) + " ");
    EXPECT_EQ(*++layer, cases[i].top);
    // Row 1 of the parameters is skipped.
    ++layer;
  }
  EXPECT_EQ(*++layer, "0");
}

TEST_F(WriterTest, TablesOfOptionsThatAreOffAreEmptiedOthersKept) {
  // Every optional table gets 3 rows, so the save shows which ones it empties.
  for (TGridTable* table : {&t.BoundCond, &t.SoilLayer, &t.PYCurves, &t.PYMod, &t.SoilStrength, &t.SurchargeTable,
                            &t.MEICurves, &t.DistLoad, &t.LongDist, &t.LongSoil})
    table->SetRowCount(3);
  t.PileSect.SetRowCount(2);
  t.PileSect.Cells(2, 1).SetInteger(2);
  const auto lines = SaveLines();
  EXPECT_EQ(lines[1], "1 0\t2\t0\t0\t2 0 1 0");
  // The 2 typed in the last row's stiffness column is written and stored as 1.
  EXPECT_EQ(lines[4], "0\t1\t1\t0") << "last stiffness row is constant";
  EXPECT_EQ(lines[5], "0") << "no concentrated loads";
  EXPECT_EQ(lines[6], "0") << "no springs";
  for (TGridTable* table : {&t.BoundCond, &t.SoilLayer, &t.PYCurves, &t.PYMod, &t.SoilStrength, &t.SurchargeTable})
    EXPECT_EQ(table->RowCount(), 0) << table->Caption();
  // These tables keep their rows, even though their options are off.
  for (TGridTable* table : {&t.MEICurves, &t.DistLoad, &t.LongDist, &t.LongSoil})
    EXPECT_EQ(table->RowCount(), 3) << table->Caption();
  EXPECT_EQ(t.PileSect.Cells(2, 1).AsInteger(), 1);
}

struct ModeCase {
  bool user;
  int option;
  int generateEarth;
  int generatePY;
  bool external;
  int earthMode;
  int pyMode;
  int subtype;
};

TEST_F(WriterTest, ModesAreDerivedFromTheOptions) {
  // One case traced: with no user pressure, option 2 and both generate flags 1, the writer gives
  // earth mode 2, p-y mode 2 and subtype 4; this is the only subtype that is not 0.
  const ModeCase cases[] = {
      {false, 0, 0, 1, false, 0, 2, 0}, {false, 2, 0, 1, false, 2, 2, 0}, {false, 3, 0, 1, true, 3, 2, 0},
      {false, 2, 0, 0, false, 0, 0, 0}, {false, 2, 1, 0, false, 2, 0, 0}, {false, 3, 1, 0, true, 3, 1, 0},
      {true, 2, 1, 1, false, 1, 2, 0},  {true, 0, 0, 0, true, 1, 1, 0},   {false, 1, 0, 1, false, 1, 2, 0},
      {false, 2, 1, 1, false, 2, 2, 4},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "user " << c.user << " option " << c.option << " generate " << c.generateEarth
                                    << "/" << c.generatePY << " external " << c.external);
    NewProject();
    TProgramData& p = *ProgramData;
    p.FileName = dir.File("modes.kv4d");
    p.UserEarthPressure = c.user;
    p.EarthPressureOption = c.option;
    p.GenerateEarthPressure = c.generateEarth;
    p.GeneratePYCurves = c.generatePY;
    p.ApplyExternalPYCurves = c.external;
    const auto lines = SaveLines();
    EXPECT_EQ(p.EarthPressureMode, c.earthMode);
    EXPECT_EQ(p.PYCurveMode, c.pyMode);
    EXPECT_EQ(p.AnalysisSubtype, c.subtype);
    // User pressure also clears GenerateEarthPressure.
    if (c.user) {
      EXPECT_EQ(p.GenerateEarthPressure, 0);
    }
    EXPECT_EQ(lines[1], "1 0\t1\t0\t" + std::to_string(c.earthMode) + "\t" + std::to_string(c.pyMode) + " " +
                            (c.external ? "1" : "0") + " 1 0");
    // The generated block, found by its line "1 0 ", is written only when earth mode is 2 or more,
    // or p-y mode is 2.
    const bool generated = c.earthMode >= 2 || c.pyMode == 2;
    EXPECT_EQ(Has(lines, "1 0 "), generated) << "generated block";
    // The line "2" is the distributed-load count, written only for earth mode 1.
    EXPECT_EQ(Has(lines, "2"), c.earthMode == 1) << "distributed loads";
  }
}

TEST_F(WriterTest, LongTermBlockFollowsTheMarker) {
  TProgramData& p = *ProgramData;
  p.LongTermAnalysis = true;
  p.EarthPressureOption = 3;
  t.LongSoil.Cells(1, 0).SetFloat(4.0L);
  const auto lines = SaveLines();
  // The short-term part takes 13 lines, then the marker 9 at index 13, then a repeat with its own
  // title.
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[1], "1 0\t1\t0\t3\t2 0 1 0");
  EXPECT_EQ(lines[13], "9");
  EXPECT_EQ(lines[14], "New Wall");
  // The 4 ft long-term layer is written as 48.
  EXPECT_EQ(lines[15], "1 0\t1\t0\t2\t2 0 1 0") << "a generated pressure is 2 in the long-term part";
  EXPECT_EQ(lines[24], "1 48 ") << "long-term soil layers";
  EXPECT_EQ(lines[27], "0");
  EXPECT_EQ(p.LongTermMarker, 9);
}

TEST_F(WriterTest, TitleIsOneLine) {
  ProgramData->Title = "Wall\r\nA\tB\x1a";
  // CR, LF, tab and 0x1A each become one space, so "\r\n" gives two.
  EXPECT_EQ(SaveLines()[0], "Wall  A B ");
}

TEST_F(WriterTest, FloatCellsUseAPointWhateverTheDisplay) {
  const char before = DecimalSeparator();
  SetDecimalSeparator(',');
  t.PileSect.Cells(3, 0).SetFloat(2.5L);
  const auto lines = SaveLines();
  // The separator is restored before the check, so a failure does not change it for later tests.
  SetDecimalSeparator(before);
  EXPECT_EQ(lines[3], "0\t1\t1\t2.5");
}

TEST_F(WriterTest, StageFilesMarkTheirStage) {
  TProgramData& p = *ProgramData;
  p.EarthPressureOption = 3;
  p.LongTermAnalysis = true;
  p.StageFileName = dir.File("wall.st1");
  p.WriteStageFile();
  const std::string first = testsupport::ReadBytes(p.StageFileName);
  // The first stage file starts with the project title and ends with its stage number 1; no
  // long-term block is written.
  EXPECT_TRUE(first.starts_with("New Wall\r\n1 0\t1\t0\t2\t2 0 1 0\r\n")) << "a generated pressure is 2";
  EXPECT_TRUE(first.ends_with("\r\n0 0 0.0  0 0 0.0  \r\n1\r\n")) << "the stage number ends it, no long-term block";

  p.CurrentStage = 4;
  p.StageFileName = dir.File("wall.st4");
  SetProjectModified(true);
  p.CurrentLayout = false;
  p.WriteStageFile();
  const std::string fourth = testsupport::ReadBytes(p.StageFileName);
  // Later stages replace the title with " Stage No : n".
  EXPECT_TRUE(fourth.starts_with(" Stage No : 4\r\n1 0\t"));
  EXPECT_TRUE(fourth.ends_with("\r\n4\r\n"));
  // Between the first and the last line both stages are the same.
  auto body = [](const std::string& text) {
    const std::size_t start = text.find("\r\n") + 2;
    return text.substr(start, text.size() - 3 - start);
  };
  EXPECT_EQ(body(fourth), body(first));
  // Writing a stage file clears the modified state and sets CurrentLayout, as a save does.
  EXPECT_FALSE(IsProjectModified());
  EXPECT_TRUE(p.CurrentLayout);
}

// The old file stays as it was and the project stays modified.
TEST_F(WriterTest, AFailedSaveKeepsTheOldFile) {
  TProgramData& p = *ProgramData;
  SetProjectModified(true);
  p.FileName = dir.File("missing/wall.kv4d");
  // A save into a missing folder throws EInOutError and leaves the project modified.
  EXPECT_THROW(p.SaveToFile(), EInOutError);
  EXPECT_TRUE(IsProjectModified());

  // A folder standing where the file goes cannot be replaced.
  p.FileName = dir.File("taken.kv4d");
  std::filesystem::create_directory(p.FileName);
  testsupport::WriteBytes(p.FileName + "/inside", "old");
  EXPECT_THROW(p.SaveToFile(), EInOutError);
  EXPECT_TRUE(IsProjectModified());
  EXPECT_EQ(testsupport::ReadBytes(p.FileName + "/inside"), "old");

  // A stage file aimed at the same folder fails in the same way.
  p.StageFileName = p.FileName;
  EXPECT_THROW(p.WriteStageFile(), EInOutError);
  EXPECT_TRUE(IsProjectModified());

  int entries = 0;
  // Only the taken.kv4d folder remains, since the missing folder was never made.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST_F(WriterTest, SavingReplacesAnExistingFile) {
  // The old file is longer than the new one, so leftover bytes would show in the comparison.
  testsupport::WriteBytes(ProgramData->FileName, "an older project that is much longer than the new one\r\n");
  EXPECT_EQ(Save(), testsupport::ReadBytes(testsupport::FixturePath("project/new_english.kv4d")));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
  // Replacing the file leaves no other file in the folder.
  EXPECT_EQ(entries, 1);
}

}  // namespace
