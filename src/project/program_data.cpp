#include "project/program_data.h"

#include <algorithm>
#include <cmath>

#include "common/checked_math.h"
#include "common/number_text.h"
#include "common/unit_system.h"
#include "gridtable/column_types.h"
#include "gridtable/grid_table.h"
#include "gridtable/units_codes.h"
#include "project/main_host.h"
#include "project/project_columns.h"
#include "project/project_file_names.h"
#include "project/project_modified.h"
#include "project/project_notice.h"
#include "project/project_tables.h"

std::unique_ptr<TProgramData> ProgramData;

namespace {

// The English file holds in inches the depths these tables hold in feet: a
// switch to English that would leave one too large for the file raises its
// arithmetic error as an overflowing value does.
void CheckEnglishFileDepths() {
  TProjectTables& t = ProjectTables();
  const struct {
    const TGridTable& Table;
    int Column;
  } depths[] = {{t.PYMod, PYModCol::Depth},
                {t.DistLoad, DistLoadCol::Depth},
                {t.LongDist, DistLoadCol::Depth},
                {t.NewSoil, SoilCol::Depth},
                {t.LongSoil, SoilCol::Depth}};
  for (const auto& depth : depths) {
    const auto& column = dynamic_cast<const TFloatColumn&>(depth.Table.Columns(depth.Column));
    const long double toInches = UnitsFactor(depth.Table.Units(), kEnglishUnits, column.UnitsCode) * kInchesPerFoot;
    for (int row = 0; row < depth.Table.RowCount(); ++row) Checked(column.GetFloat(row) * toInches);
  }
}

}  // namespace

TResultArray::Points& TResultArray::operator[](int resultCase) {
  if (!values_) values_ = std::make_unique<std::array<Points, kResultCases>>();
  return (*values_)[static_cast<std::size_t>(resultCase)];
}

const TResultArray::Points& TResultArray::operator[](int resultCase) const {
  static const std::array<Points, kResultCases> kZeros{};
  return (values_ ? *values_ : kZeros)[static_cast<std::size_t>(resultCase)];
}

// Every field starts at its default (see the declarations); what remains is
// the tables and the modified state.
TProgramData::TProgramData() : TProgramData(TEmptyTables{}) {
  for (auto* table : ProjectTables().All()) table->SetRowCount(table->MinRows());
  SetProjectModified(false);
}

// The tables are emptied before they take the units: the previous project's
// values, converted, could overflow.
TProgramData::TProgramData(TEmptyTables) {
  for (auto* table : ProjectTables().All()) table->SetRowCount(0);
  SetUnits(kEnglishUnits);
}

void TProgramData::SetUnits(int newSystem) {
  ConvertUnits(newSystem);
  NotifyProjectChange(TProjectChange::UnitsChanged);
}

void TProgramData::ConvertUnits(int newSystem) {
  newSystem = ClampUnitSystem(newSystem);
  // Metres per inch and kilonewtons per pound. The way back divides by the
  // same factors, so that a round trip returns the values.
  constexpr long double kLength = 0.0254L;
  constexpr long double kForce = 0.004448222468060650624L;  // 1 / 224.8089
  const bool toSI = Units == kEnglishUnits && newSystem == kSIUnits;
  const bool toEnglish = Units == kSIUnits && newSystem == kEnglishUnits;
  struct TScalar {
    long double* Value;
    long double Factor;
  };
  const long double area = kLength * kLength;
  const std::array<TScalar, 18> scalars{{{&ClosureTolerance, kLength},
                                         {&MaxDeflection, kLength},
                                         {&ActiveWidth, kLength},
                                         {&FreeHeight, kLength},
                                         {&WaterTableDepths[0], kLength},
                                         {&WaterTableDepths[1], kLength},
                                         {&IncrementLength, kLength},
                                         {&PYWidth, kLength},
                                         {&SurchargeStripWidth, kLength},
                                         {&SurchargeDistance, kLength},
                                         {&MaterialProperties[0], kForce / area},
                                         {&MaterialProperties[1], kForce / area},
                                         {&MaterialProperties[2], kForce / area},
                                         {&MaterialProperties[3], kForce / area},
                                         {&BackfillSurcharge, kForce / area},
                                         {&SurchargeStripLoad, kForce / area},
                                         {&SurchargePointLoad, kForce},
                                         {&SurchargeLineLoad, kForce / kLength}}};

  // Every converted value is known finite before any is stored.
  std::array<long double, scalars.size()> converted{};
  for (std::size_t i = 0; i < scalars.size(); ++i) {
    const long double value = *scalars[i].Value;
    converted[i] = Checked(toSI ? value * scalars[i].Factor : toEnglish ? value / scalars[i].Factor : value);
  }
  for (const auto* table : ProjectTables().All()) table->CheckUnits(newSystem);
  if (newSystem == kEnglishUnits && Units != kEnglishUnits) CheckEnglishFileDepths();

  for (std::size_t i = 0; i < scalars.size(); ++i) *scalars[i].Value = converted[i];
  Units = newSystem;
  for (auto* table : ProjectTables().All()) table->SetUnits(newSystem);
}

void NewProject() {
  MainHost().CloseAllChildren();
  auto project = std::make_unique<TProgramData>();
  project->FileName = NewProjectFileName();
  ProgramData = std::move(project);
  NotifyProjectChange(TProjectChange::Replaced);
}

TReadOutcome OpenProject(const std::string& fileName, int format) {
  MainHost().CloseAllChildren();
  TReadOutcome outcome = TReadOutcome::Complete;
  auto project = TProgramData::CreateFromFile(fileName, format, &outcome);
  ProgramData = std::move(project);
  NotifyProjectChange(TProjectChange::Read);
  return outcome;
}

// Eight digits round a value above this one up past the largest long
// double, to a text no reader takes back; it is written as this one.
constexpr long double kLargestWritten = 1.1897314e4932L;
// The smallest eight-digit text at or above the smallest normal long double:
// the reader takes a smaller one as 0, so a smaller value is written as 0.
constexpr long double kSmallestWritten = 3.3621032e-4932L;

std::string FloatText(long double value) {
  char text[kFloatTextSize];
  return std::string(text, FloatTextTo(text, value));
}

static_assert(kFloatTextSize >= kGeneralTextSize);

char* FloatTextTo(char* out, long double value) {
  // Checked raises what a value that is not finite must.
  if (!std::isfinite(value)) Checked(value);
  if (std::fabs(value) < kSmallestWritten) {
    *out = '0';
    return out + 1;
  }
  return FormatGeneralTo(out, std::clamp(value, -kLargestWritten, kLargestWritten), 8, '.');
}
