/*
 * Round-trip tests. A project is built with the sample helpers, saved, opened again in the current
 * layout and saved once more, then bytes or single values are compared. Each case starts with
 * NewProject and works on the global ProgramData and tables. The fake host and the scripted
 * prompter stand in for the user interface and live for the whole test.
 */
#include <gtest/gtest.h>

#include "project/fake_main_host.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "project/sample_project.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace {

// The five inputs from which the writer derives the earth-pressure and p-y modes and the subtype.
struct Options {
  bool user;
  int option;
  int generateEarth;
  int generatePY;
  bool external;
};

// The option combinations of the mode derivation.
const Options kOptions[] = {
    {false, 0, 0, 1, false}, {false, 2, 0, 1, false}, {false, 3, 0, 1, true}, {false, 2, 0, 0, false},
    {false, 2, 1, 0, false}, {false, 3, 1, 0, true},  {true, 2, 1, 1, false}, {true, 0, 0, 0, true},
    {false, 1, 0, 1, false}, {false, 2, 1, 1, false},
};

// Written, read and written again, a project gives the same bytes: the
// file is a fixed point of the reader and the writer.
TEST(RoundTripTest, WriteReadWriteGivesTheSameBytes) {
  testsupport::TempDir dir;
  TFakeMainHost host;
  testsupport::ScriptedPrompter prompt;
  const std::string first = dir.File("first.kv4d");
  const std::string second = dir.File("second.kv4d");
  // 2 unit systems × 2 long-term settings × 2 states of the other options × 10 combinations gives
  // 80 projects, each saved twice.
  for (int units : {1, 2})
    for (bool longTerm : {false, true})
      for (bool othersOn : {false, true})
        for (const Options& o : kOptions) {
          SCOPED_TRACE(testing::Message() << "units " << units << " long-term " << longTerm << " others " << othersOn
                                          << " user " << o.user << " option " << o.option << " generate "
                                          << o.generateEarth << "/" << o.generatePY << " external " << o.external);
          NewProject();
          TProgramData& p = *ProgramData;
          p.SetUnits(units);
          sample::FillScalars(p);
          sample::FillTables(ProjectTables(), 8, 3);
          if (othersOn) sample::AllOptionsOn(p);
          p.UserEarthPressure = o.user;
          p.EarthPressureOption = o.option;
          p.GenerateEarthPressure = o.generateEarth;
          p.GeneratePYCurves = o.generatePY;
          p.ApplyExternalPYCurves = o.external;
          p.LongTermAnalysis = longTerm;
          p.FileName = first;
          p.SaveToFile();

          // On failure, the last message the reader showed is printed.
          ASSERT_EQ(OpenProject(first, 1), TReadOutcome::Complete) << prompt.Last();
          EXPECT_EQ(ProgramData->LongTermAnalysis, longTerm);
          ProgramData->FileName = second;
          ProgramData->SaveToFile();
          // ASSERT stops at the first combination whose second save differs.
          ASSERT_EQ(testsupport::ReadBytes(second), testsupport::ReadBytes(first));
        }
  // No message may appear in any of the 80 reads.
  EXPECT_TRUE(prompt.shown.empty());
}

// Values come back in the table units after the conversions of both sides.
TEST(RoundTripTest, EnglishValuesComeBackInTableUnits) {
  testsupport::TempDir dir;
  TFakeMainHost host;
  testsupport::ScriptedPrompter prompt;
  NewProject();
  TProgramData& p = *ProgramData;
  sample::FillScalars(p);
  sample::FillTables(ProjectTables(), 8, 3);
  sample::AllOptionsOn(p);
  p.UserEarthPressure = true;
  p.FileName = dir.File("values.kv4d");
  p.SaveToFile();
  ASSERT_EQ(OpenProject(p.FileName, 1), TReadOutcome::Complete);

  TProjectTables& t = ProjectTables();
  // The tolerance is 1e-7 of the expected value, because unit conversion and decimal text lose
  // exactness; an expected 0 therefore has to come back exactly.
  auto near = [](const TGridTable& table, int col, int row, long double expected) {
    EXPECT_NEAR(static_cast<double>(table.Cells(col, row).AsFloat()), static_cast<double>(expected),
                1e-7 * static_cast<double>(expected))
        << table.Caption() << " " << col << "," << row;
  };
  for (int r = 0; r < 8; ++r) {
    near(t.NewSoil, 1, r, sample::Value(9, r, 1));
    near(t.DistLoad, 0, r, sample::Value(6, r, 0));
    near(t.DistLoad, 1, r, sample::Value(6, r, 1));
    near(t.PYMod, 0, r, sample::Value(5, r, 0));
    // Row 1, column 0 of each layer's parameter table is checked for all 8 layers.
    near(*t.NewSoil.Cells(2, r).AsTable(), 0, 1, sample::Value(10 + r, 1, 0));
  }
  near(*t.NewSoil.Cells(2, 0).AsTable(), 1, 0, sample::Value(10, 0, 1));
  EXPECT_EQ(ProgramData->Title, "Sheet pile wall, stage A");
  EXPECT_TRUE(ProgramData->UserEarthPressure);
  EXPECT_TRUE(ProgramData->ApplyMEICurves);
  EXPECT_EQ(t.MEICurves.RowCount(), 8);
  EXPECT_EQ(t.MEICurves.Cells(2, 7).AsTable()->RowCount(), 3);
  // Opening the saved file leaves the project unmodified.
  EXPECT_FALSE(IsProjectModified());
}

}  // namespace
