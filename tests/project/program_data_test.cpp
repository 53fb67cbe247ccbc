/*
 * Tests the current project object and the services around it. It covers the defaults NewProject
 * gives the project and every project table, and the order in which replacing the project closes
 * child windows. It covers the FloatText format used for saved numbers and unit switching by
 * SetUnits across scalars, tables and sub-tables. That includes a switch refused whole when a
 * value would overflow, and saving refused for values that are not finite. Each fixture test gets
 * a fresh project, a fake main host that records window calls, and a temporary folder for files.
 */
#include "project/program_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "gridtable/column_types.h"
#include "gridtable/grid_table.h"
#include "gridtable/units_codes.h"
#include "platform/errors.h"
#include "project/fake_main_host.h"
#include "project/project_columns.h"
#include "project/project_modified.h"
#include "project/project_notice.h"
#include "project/project_tables.h"
#include "support/fixtures.h"

namespace {

class ProgramDataTest : public testing::Test {
 protected:
  void SetUp() override { NewProject(); }
  TFakeMainHost host;
  TProjectTables& tables = ProjectTables();
  testsupport::TempDir dir;
};

TEST_F(ProgramDataTest, NewProjectDefaults) {
  const TProgramData& p = *ProgramData;
  // Named in the start folder, so its stage files never follow the current one.
  EXPECT_EQ(p.FileName, (std::filesystem::current_path() / "NewWall.kv4d").string());
  // A default-constructed object keeps the bare file name; only NewProject makes it absolute.
  EXPECT_EQ(TProgramData().FileName, "NewWall.kv4d");
  EXPECT_EQ(p.Title, "New Wall");
  EXPECT_EQ(p.Units, 1);
  EXPECT_EQ(p.PressureColumnCount, 4);
  EXPECT_EQ(p.AnalysisType, 1);
  EXPECT_EQ(p.AnalysisSubtype, 0);
  EXPECT_EQ(p.EarthPressureMode, 0);
  EXPECT_EQ(p.PYCurveMode, 0);
  EXPECT_EQ(p.MEICurveCount, 0);
  EXPECT_EQ(p.CurrentStage, 1);
  EXPECT_EQ(p.StageCount, 1);
  EXPECT_EQ(p.LongTermMarker, 0);
  EXPECT_EQ(p.ActivePressureFactor, 1.0L);
  EXPECT_EQ(p.WallConfigCode, 1);
  EXPECT_EQ(p.GenerateEarthPressure, 0);
  EXPECT_EQ(p.EarthPressureOption, 0);
  EXPECT_EQ(p.GeneratePYCurves, 1);
  EXPECT_EQ(p.ClosureTolerance, 0.00001L);
  EXPECT_EQ(p.MaxDeflection, 100.0L);
  EXPECT_EQ(p.SectionType, 2);
  EXPECT_TRUE(p.CurrentLayout);
  EXPECT_EQ(p.Increments, 0);
  // The values are copied into one list, so a failure here reports the value but not the field it
  // came from.
  for (long double v :
       {p.IncrementLength, p.FreeHeight, p.BackfillSurcharge, p.WaterTableDepths[0], p.WaterTableDepths[1], p.PYWidth,
        p.ActiveWidth, p.BackfillSlope, p.SurchargeDistance, p.SurchargePointLoad, p.SurchargeLineLoad,
        p.SurchargeStripLoad, p.SurchargeStripWidth, p.MaterialProperties[0], p.MaterialProperties[3]})
    EXPECT_EQ(v, 0.0L);
  for (bool flag :
       {p.ApplyExternalPYCurves, p.ApplyMEICurves, p.ApplyPYModifiers, p.UserEarthPressure, p.ApplyConcentratedLoads,
        p.ApplyLateralSprings, p.ApplySurcharge, p.ApplyRestraints, p.LongTermAnalysis})
    EXPECT_FALSE(flag);
  EXPECT_EQ(p.PressurePointCount, 0);
  // The result arrays must allow these indexes and start zeroed in a new project.
  EXPECT_EQ(p.MomentResults[10][300], 0.0L);
  EXPECT_EQ(p.PressureResults[0][0], 0.0L);
  // Setting the defaults must not itself mark the project modified.
  EXPECT_FALSE(IsProjectModified());
}

// A previous project in SI with many rows leaves nothing behind.
TEST_F(ProgramDataTest, NewProjectResetsEveryTableToItsMinimumRowsInEnglish) {
  // Leaves every kind of state dirty before the reset: SI units, seven rows per table, a
  // main-table value, a value inside a sub-table and the modified flag.
  ProgramData->SetUnits(2);
  for (auto* table : tables.All()) table->SetRowCount(7);
  tables.PileSect.Cells(3, 0).SetFloat(55.0L);
  tables.NewSoil.Cells(0, 0).SetInteger(4);
  tables.NewSoil.Cells(2, 0).AsTable()->Cells(0, 0).SetFloat(3.0L);
  SetProjectModified(true);

  NewProject();
  for (auto* table : tables.All()) {
    SCOPED_TRACE(table->Caption());
    EXPECT_EQ(table->RowCount(), table->MinRows());
    EXPECT_EQ(table->Units(), 1);
    for (int col = 0; col < table->ColumnCount(); ++col)
      for (int row = 0; row < table->RowCount(); ++row) {
        TColumn& column = table->Columns(col);
        if (auto* f = dynamic_cast<TFloatColumn*>(&column)) {
          EXPECT_EQ(f->GetFloat(row), f->Default);
        } else if (auto* n = dynamic_cast<TIntColumn*>(&column)) {
          EXPECT_EQ(n->GetInteger(row), n->Default);
        } else if (auto* e = dynamic_cast<TEnumColumn*>(&column)) {
          // Enum columns are expected at their first choice, 1, rather than at a Default field.
          EXPECT_EQ(e->GetInteger(row), 1);
        }
      }
  }
  // The soil sub-table is rebuilt fresh, named Clay, in English units and with zero values.
  TGridTable* soil = tables.NewSoil.Cells(2, 0).AsTable();
  EXPECT_EQ(soil->Caption(), "Clay");
  EXPECT_EQ(soil->Units(), 1);
  EXPECT_EQ(soil->Cells(0, 0).AsFloat(), 0.0L);
  EXPECT_FALSE(IsProjectModified());
}

// The children close while the old project is still the current one.
TEST_F(ProgramDataTest, ReplacingTheProjectClosesChildrenFirst) {
  // The old pointer is kept only for comparison, never dereferenced after the replacement.
  const TProgramData* old = ProgramData.get();
  host.calls.clear();
  NewProject();
  ASSERT_FALSE(host.calls.empty());
  EXPECT_EQ(host.calls.front().Name, "CloseAllChildren");
  // Each recorded call holds the project current at the moment it was made. Equality with the old
  // pointer shows the children closed before the new project took its place.
  EXPECT_EQ(host.calls.front().Project, old);
  EXPECT_EQ(host.Count("CloseAllChildren"), 1);
  EXPECT_NE(ProgramData.get(), nullptr);
}

// Up to eight significant digits, with trailing zeros dropped. The choice of exponent form follows
// the rounded value: 99999999.5 rounds to a nine-digit 100000000 and is written 1E8, while
// 0.0000999999999 rounds to 0.0001 and stays plain. Negative zero is written 0.
TEST(FloatTextTest, GeneralFormatWithEightDigits) {
  struct Case {
    long double value;
    const char* text;
  };
  const Case cases[] = {
      {100.0L, "100"},
      {0.00001L, "1E-5"},
      {0.0001L, "0.0001"},
      {123456789.0L, "1.2345679E8"},
      {12345678.0L, "12345678"},
      {-2.5L, "-2.5"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {99999999.5L, "1E8"},
      {99999999.4L, "99999999"},
      {0.00005L, "5E-5"},
      {0.0000999999999L, "0.0001"},
      {0.069444444444L, "0.069444444"},
      {1.0L / 3.0L, "0.33333333"},
      {-1234.5678901L, "-1234.5679"},
      {1e20L, "1E20"},
      {-2.5e-10L, "-2.5E-10"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << static_cast<double>(c.value);
}

// Eight digits round the largest values up past the largest long double:
// such a text would not read back, and the file holding it would stop there.
TEST(FloatTextTest, TheLargestValuesWriteATextThatReadsBack) {
  const long double largest = std::numeric_limits<long double>::max();
  for (const long double value : {largest, -largest, 1.18973146e4932L, 1.1897314e4932L}) {
    const std::string text = FloatText(value);
    const auto read = ParseReal(text, '.');
    ASSERT_TRUE(read.has_value()) << text;
    // Only the ratio is checked, as eight digits cannot hold the full value.
    EXPECT_NEAR(static_cast<double>(*read / value), 1.0, 1e-7) << text;
  }
  // The largest value's last digit is taken down, not rounded up, so the text stays within range.
  EXPECT_EQ(FloatText(largest), "1.1897314E4932");
}

// The reader takes a text below the smallest normal long double as 0, as the
// platform's conversion did: a value whose text would be one is written as
// 0, so that a saved file reads back and saves again to the same bytes.
TEST(FloatTextTest, ValuesTooSmallToReadBackAreWrittenAsZero) {
  const long double smallest = std::numeric_limits<long double>::min();
  for (const long double value : {smallest, smallest / 1e3L, -std::numeric_limits<long double>::denorm_min(),
                                  8.6094447e-4936L, 3.3621032e-4932L, 1e-4931L}) {
    const std::string text = FloatText(value);
    const auto read = ParseReal(text, '.');
    ASSERT_TRUE(read.has_value()) << text;
    // The check is that the text read back writes the same text again, not that the value
    // survives; the tiny values all become 0 both times.
    EXPECT_EQ(FloatText(*read), text) << "written again";
  }
  EXPECT_EQ(FloatText(smallest), "0");
  // A value just above the smallest normal still writes in full.
  EXPECT_EQ(FloatText(3.3621032e-4932L), "3.3621032E-4932");
}

TEST(FloatTextTest, IgnoresTheDisplaySeparator) {
  // The separator is global, so it is restored for the tests that follow.
  const char before = DecimalSeparator();
  SetDecimalSeparator(',');
  EXPECT_EQ(FloatText(2.5L), "2.5");
  SetDecimalSeparator(before);
}

// Gives each converting scalar a distinct non-zero English value. The slope and the active
// pressure factor are dimensionless and must come through a switch unchanged.
void SetScalars(TProgramData& p) {
  p.FreeHeight = 120.0L;
  p.ClosureTolerance = 0.001L;
  p.MaxDeflection = 10.0L;
  p.ActiveWidth = 24.0L;
  p.WaterTableDepths = {36.0L, 48.0L};
  p.IncrementLength = 1.2L;
  p.PYWidth = 30.0L;
  p.SurchargeStripWidth = 12.0L;
  p.SurchargeDistance = 60.0L;
  p.MaterialProperties = {4000.0L, 60000.0L, 36000.0L, 29000000.0L};
  p.BackfillSurcharge = 144.0L;
  p.SurchargeStripLoad = 2.0L;
  p.SurchargePointLoad = 1000.0L;
  p.SurchargeLineLoad = 50.0L;
  p.BackfillSlope = 12.5L;
  p.ActivePressureFactor = 0.9L;
}

TEST_F(ProgramDataTest, EnglishToSIAndBackConvertsTheScalars) {
  TProgramData& p = *ProgramData;
  SetScalars(p);
  p.SetUnits(2);
  EXPECT_EQ(p.Units, 2);
  // Lengths are held in inches: 120 in * 0.0254 = 3.048 m. Forces go to kN, so 144 psi is about
  // 992.845 kN/m².
  EXPECT_NEAR(static_cast<double>(p.FreeHeight), 3.048, 1e-15);
  EXPECT_NEAR(static_cast<double>(p.BackfillSurcharge), 992.84524, 1e-5);
  // Exact equality pins the arithmetic: the factor is formed first, then multiplied by the value.
  EXPECT_EQ(p.BackfillSurcharge, 144.0L * (0.004448222468060650624L / (0.0254L * 0.0254L)));
  EXPECT_EQ(p.SurchargePointLoad, 1000.0L * 0.004448222468060650624L);
  EXPECT_EQ(p.SurchargeLineLoad, 50.0L * (0.004448222468060650624L / 0.0254L));
  EXPECT_EQ(p.MaterialProperties[3], 29000000.0L * (0.004448222468060650624L / (0.0254L * 0.0254L)));
  EXPECT_EQ(p.BackfillSlope, 12.5L);
  EXPECT_EQ(p.ActivePressureFactor, 0.9L);

  // The way back only has to land within rounding of the entered values.
  p.SetUnits(1);
  EXPECT_EQ(p.Units, 1);
  EXPECT_NEAR(static_cast<double>(p.FreeHeight), 120.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(p.SurchargePointLoad), 1000.0, 1e-12);
}

// The way back divides by the factors of the way there: every scalar of
// every dimension comes back as it was, however often the user switches.
TEST_F(ProgramDataTest, RoundTripsReturnEveryScalar) {
  TProgramData& p = *ProgramData;
  SetScalars(p);
  p.FreeHeight = 180.0L;  // 15 ft
  struct Scalar {
    const char* name;
    long double TProgramData::*value;
  };
  const Scalar scalars[] = {{"length", &TProgramData::FreeHeight},
                            {"force per area", &TProgramData::BackfillSurcharge},
                            {"force", &TProgramData::SurchargePointLoad},
                            {"force per length", &TProgramData::SurchargeLineLoad}};
  std::vector<long double> before;
  for (const Scalar& s : scalars) before.push_back(p.*s.value);
  // Ten trips make twenty conversions; dividing by the same factor the way back keeps the drift
  // within the tolerance below.
  for (int trip = 0; trip < 10; ++trip) {
    p.SetUnits(kSIUnits);
    p.SetUnits(kEnglishUnits);
  }
  for (std::size_t i = 0; i < std::size(scalars); ++i)
    EXPECT_NEAR(static_cast<double>(p.*scalars[i].value / before[i]), 1.0, 1e-17) << scalars[i].name;
  // 180 in is 15 ft, checked through kInchesPerFoot.
  EXPECT_NEAR(static_cast<double>(p.FreeHeight / kInchesPerFoot), 15.0, 1e-15);
}

// A value that would overflow in the new system refuses the whole switch
// with its message: the scalars, every table and the system stay as they were.
TEST_F(ProgramDataTest, AUnitSwitchThatWouldOverflowChangesNothing) {
  // The value is near the top of the long double range. A length in metres times about 39.37 to
  // inches exceeds it, and so does a depth in feet times 12.
  constexpr long double kHuge = 1e4931L;
  struct Case {
    const char* name;
    std::function<void()> enter;
  };
  const Case cases[] = {
      {"a scalar", [&] { ProgramData->SurchargeDistance = kHuge; }},
      {"a second column of a table", [&] { tables.BoundCond.Cells(BoundCondCol::Moment, 0).SetFloat(kHuge); }},
      {"a sub-table", [&] { tables.NewSoil.Cells(SoilCol::Parameters, 0).AsTable()->Cells(1, 1).SetFloat(kHuge); }},
      // The English file holds it in inches, twelve times the feet.
      {"a depth that fits in feet only", [&] { tables.NewSoil.Cells(SoilCol::Depth, 0).SetFloat(kHuge); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts over in SI with two known values set before the bad one, so any partial
    // conversion before the failure would show.
    NewProject();
    TProgramData& p = *ProgramData;
    p.SetUnits(kSIUnits);
    p.FreeHeight = 3.0L;
    tables.BoundCond.Cells(BoundCondCol::LateralLoad, 0).SetFloat(10.0L);
    c.enter();

    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees EOverflow.
    EXPECT_THROW(
        {
          try {
            p.SetUnits(kEnglishUnits);
          } catch (const EOverflow& error) {
            EXPECT_EQ(error.Message(), "Floating point overflow");
            throw;
          }
        },
        EOverflow);
    EXPECT_EQ(p.Units, kSIUnits);
    EXPECT_EQ(p.FreeHeight, 3.0L);
    EXPECT_EQ(tables.BoundCond.Cells(BoundCondCol::LateralLoad, 0).AsFloat(), 10.0L);
    // Every table, and the sub-table below, must still report SI after the refusal.
    for (const auto* table : tables.All()) EXPECT_EQ(table->Units(), kSIUnits) << table->Caption();
    EXPECT_EQ(tables.NewSoil.Cells(SoilCol::Parameters, 0).AsTable()->Units(), kSIUnits);
  }
}

// The previous project's values are gone before the new one sets its units,
// so one that held a huge value in SI (as read from its file) cannot stop
// File New.
TEST_F(ProgramDataTest, ANewProjectFollowsOneWhoseValuesWouldOverflowInEnglish) {
  // Builds an SI project holding a value that cannot convert to English, then saves it to text and
  // reads it back as a file load would.
  ProgramData->SetUnits(kSIUnits);
  tables.PileSect.Cells(PileSectCol::Stiffness, 0).SetFloat(1e4931L);
  std::string text;
  for (const std::string& line : ProgramData->SaveToLines()) text += line + "\r\n";
  ProgramData = TProgramData::CreateFromText(text, 1);
  ASSERT_EQ(tables.PileSect.Cells(PileSectCol::Stiffness, 0).AsFloat(), 1e4931L);

  // The reset clears the values before switching to English, so nothing is left to overflow.
  EXPECT_NO_THROW(NewProject());
  EXPECT_EQ(ProgramData->Units, kEnglishUnits);
  EXPECT_EQ(tables.PileSect.Cells(PileSectCol::Stiffness, 0).AsFloat(), 0.0L);
}

TEST_F(ProgramDataTest, AValueThatIsNotFiniteIsNeverSaved) {
  TProgramData& p = *ProgramData;
  p.FileName = dir.File("wall.kv4d");
  // The first save gives the baseline bytes. Each refused save below must throw EMathError, leave
  // the file as it was and keep the project marked modified.
  p.SaveToFile();
  const std::string saved = testsupport::ReadBytes(p.FileName);
  for (const long double value : {std::numeric_limits<long double>::infinity(), std::nanl("")}) {
    p.FreeHeight = value;
    SetProjectModified(true);
    EXPECT_THROW(p.SaveToFile(), EMathError);
    EXPECT_EQ(testsupport::ReadBytes(p.FileName), saved);
    EXPECT_TRUE(IsProjectModified());
  }
}

// A surcharge magnitude converts by its row's load type, with the factors
// of the other columns; the distance beside it as ever.
TEST_F(ProgramDataTest, SurchargeMagnitudesConvertByTheirLoadType) {
  struct Case {
    int loadType;
    const char* code;
  };
  // Load types 1, 2 and 3 make the magnitude a force, a force per length and a force per area.
  const Case cases[] = {{1, "F"}, {2, "F/L"}, {3, "F/L^2"}};
  TGridTable& surcharge = tables.SurchargeTable;
  surcharge.SetRowCount(3);
  for (int r = 0; r < 3; ++r) {
    surcharge.Cells(SurchargeCol::LoadType, r).SetInteger(cases[r].loadType);
    surcharge.Cells(SurchargeCol::Magnitude, r).SetFloat(500.0L);
    surcharge.Cells(SurchargeCol::Distance, r).SetFloat(100.0L);
  }
  ProgramData->SetUnits(kSIUnits);
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(cases[r].code);
    EXPECT_EQ(surcharge.Cells(SurchargeCol::Magnitude, r).AsFloat(), 500.0L * UnitsFactor(1, 2, cases[r].code));
    EXPECT_EQ(surcharge.Cells(SurchargeCol::Distance, r).AsFloat(), 100.0L * UnitsFactor(1, 2, "L1"));
  }
  // 500 lbs/in is about 87.56 kN/m.
  EXPECT_NEAR(static_cast<double>(surcharge.Cells(SurchargeCol::Magnitude, 1).AsFloat()), 87.5634, 1e-4);
  // Each magnitude returns to 500 by the factor of its own load type.
  ProgramData->SetUnits(kEnglishUnits);
  for (int r = 0; r < 3; ++r)
    EXPECT_NEAR(static_cast<double>(surcharge.Cells(SurchargeCol::Magnitude, r).AsFloat()), 500.0, 1e-12);
}

// System 3 converts nothing in either direction. Going 1 to 3 to 2 leaves the values as entered
// while the tables' units become 2.
TEST_F(ProgramDataTest, GenericSystemAndSameSystemConvertNothing) {
  TProgramData& p = *ProgramData;
  SetScalars(p);
  tables.SoilWeight.Cells(1, 0).SetFloat(120.0L);
  p.SetUnits(3);
  p.SetUnits(2);
  EXPECT_EQ(p.FreeHeight, 120.0L);
  EXPECT_EQ(p.BackfillSurcharge, 144.0L);
  EXPECT_EQ(tables.SoilWeight.Cells(1, 0).AsFloat(), 120.0L);
  EXPECT_EQ(tables.SoilWeight.Units(), 2);

  int notices = 0;
  // Counts only UnitsChanged notices; the comparison adds 1 or 0.
  TProjectSubscription subscription([&](TProjectChange change) { notices += change == TProjectChange::UnitsChanged; });
  // Setting the system already in use converts nothing but still sends one notice.
  p.SetUnits(2);
  EXPECT_EQ(p.FreeHeight, 120.0L);
  EXPECT_EQ(notices, 1);
}

// System numbers are limited to 1..3: 7 becomes 3, and -4 and 0 become 1, with the tables
// following.
TEST_F(ProgramDataTest, SystemNumbersOutsideTheRangeAreLimited) {
  TProgramData& p = *ProgramData;
  p.SetUnits(7);
  EXPECT_EQ(p.Units, 3);
  EXPECT_EQ(tables.PileSect.Units(), 3);
  p.SetUnits(-4);
  EXPECT_EQ(p.Units, 1);
  p.SetUnits(0);
  EXPECT_EQ(p.Units, 1);
}

// One float value of every units code on the project tables goes to SI and
// back by the table factors; SetUnits reaches every table, templates too.
TEST_F(ProgramDataTest, UnitSwitchConvertsATableValueOfEveryCode) {
  // Collects the first float column found for each distinct units code across all tables,
  // templates included.
  struct Cell {
    TGridTable* table;
    int col;
  };
  std::vector<Cell> cells;
  std::vector<std::string> codes;
  std::vector<std::string> converting;  // the row's own code where it has one
  for (auto* table : tables.All())
    for (int col = 0; col < table->ColumnCount(); ++col)
      if (auto* f = dynamic_cast<TFloatColumn*>(&table->Columns(col))) {
        bool seen = false;
        for (const auto& code : codes) seen = seen || code == f->UnitsCode;
        if (seen) continue;
        codes.push_back(f->UnitsCode);
        // Where a column takes its code per row, the factor expected is that of row 0's code.
        converting.push_back(f->RowUnitsCode ? f->RowUnitsCode(0) : f->UnitsCode);
        cells.push_back({table, col});
      }
  // The count covers every units code on the project tables, so a new code changes it.
  EXPECT_EQ(codes.size(), 15u);
  for (const Cell& c : cells) c.table->Cells(c.col, 0).SetFloat(10.0L);

  ProgramData->SetUnits(2);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(codes[i]);
    // Exact equality: each cell converts as 10 times the factor of its code.
    EXPECT_EQ(cells[i].table->Cells(cells[i].col, 0).AsFloat(), 10.0L * UnitsFactor(1, 2, converting[i]));
  }
  ProgramData->SetUnits(1);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(codes[i]);
    EXPECT_NEAR(static_cast<double>(cells[i].table->Cells(cells[i].col, 0).AsFloat()), 10.0, 1e-12);
  }
  for (auto* table : tables.All()) EXPECT_EQ(table->Units(), 1);
}

}  // namespace
