/*
 * Gathers every value of the current project into a TProjectState and compares two such states.
 * CurrentProjectState takes the project's reals, wholes and title from ProgramData in a fixed
 * order. It then walks each table of ProjectTables().All() through AddTable, which recurses into
 * sub-table cells so that nested tables land in the same three vectors. StateDifference checks
 * wholes first, then texts, then reals, so the difference it names is the first one found in that
 * order. Positions only line up when both states come from this same code.
 */
#include "project_state.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "gridtable/column_types.h"
#include "gridtable/grid_table.h"
#include "gridtable/table_column.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace {

// A null table pushes only 0, while an empty table pushes 1, its units and a row count of 0, so
// the two never compare equal. Cells follow column by column, each row in turn. A sub-table cell
// recurses and appends its own marker and values inline. A column of any class other than float,
// table or string is read as integers.
void AddTable(const TGridTable* table, TProjectState& state) {
  state.Wholes.push_back(table != nullptr);
  if (table == nullptr) return;
  state.Wholes.push_back(table->Units());
  state.Wholes.push_back(table->RowCount());
  for (int col = 0; col < table->ColumnCount(); ++col) {
    TColumn& column = table->Columns(col);
    const TColumnClass* kind = &column.ClassType();
    for (int row = 0; row < table->RowCount(); ++row) {
      if (kind == &TFloatColumn::Class)
        state.Reals.push_back(column.GetFloat(row));
      else if (kind == &TTableColumn::Class)
        AddTable(column.GetTable(row), state);
      else if (kind == &TStringColumn::Class)
        state.Texts.push_back(column.GetText(row));
      else
        state.Wholes.push_back(column.GetInteger(row));
    }
  }
}

// Both values below smallest count as zero and match; otherwise the gap must be within tolerance
// of the larger magnitude. Example: 1.0 and 1.00000005 with tolerance 1e-7 give 5e-8 ≤
// 1.00000005e-7, so they match. With tolerance and smallest both 0, only exactly equal values
// pass.
bool Near(long double a, long double b, long double tolerance, long double smallest) {
  if (std::fabs(a) < smallest && std::fabs(b) < smallest) return true;
  return std::fabs(a - b) <= tolerance * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

TProjectState CurrentProjectState() {
  const TProgramData& p = *ProgramData;
  TProjectState state;
  // The order of these reals and of the wholes below is the comparison order; reordering them
  // changes which index StateDifference reports.
  state.Reals = {p.IncrementLength,       p.MaxDeflection,         p.ClosureTolerance,      p.FreeHeight,
                 p.BackfillSurcharge,     p.WaterTableDepths[0],   p.WaterTableDepths[1],   p.ActivePressureFactor,
                 p.SurchargeDistance,     p.SurchargePointLoad,    p.SurchargeLineLoad,     p.SurchargeStripLoad,
                 p.SurchargeStripWidth,   p.BackfillSlope,         p.MaterialProperties[0], p.MaterialProperties[1],
                 p.MaterialProperties[2], p.MaterialProperties[3], p.ActiveWidth,           p.PYWidth};
  state.Wholes = {p.Units,
                  p.PressureColumnCount,
                  p.AnalysisType,
                  p.AnalysisSubtype,
                  p.EarthPressureMode,
                  p.PYCurveMode,
                  p.MEICurveCount,
                  p.Increments,
                  p.ApplyExternalPYCurves,
                  p.ApplyMEICurves,
                  p.ApplyPYModifiers,
                  p.UserEarthPressure,
                  p.ApplyConcentratedLoads,
                  p.ApplyLateralSprings,
                  p.ApplySurcharge,
                  p.WallConfigCode,
                  p.ApplyRestraints,
                  p.LongTermAnalysis,
                  p.GenerateEarthPressure,
                  p.EarthPressureOption,
                  p.GeneratePYCurves,
                  p.StageCount,
                  p.LongTermMarker,
                  p.CurrentStage,
                  p.SectionType,
                  p.CurrentLayout};
  state.Texts = {p.Title};
  // Tables come after the project's own values, in the order All() yields them.
  for (const TGridTable* table : ProjectTables().All()) AddTable(table, state);
  return state;
}

std::string StateDifference(const TProjectState& a, const TProjectState& b, long double tolerance,
                            long double smallest) {
  if (a.Wholes != b.Wholes) {
    // If one vector is a prefix of the other, the reported index is the shorter one's size.
    const auto at = std::mismatch(a.Wholes.begin(), a.Wholes.end(), b.Wholes.begin(), b.Wholes.end());
    return "whole number " + std::to_string(at.first - a.Wholes.begin()) + " differs";
  }
  if (a.Texts != b.Texts) return "a text differs";
  // Checked first so that the index loop below stays in range for both vectors.
  if (a.Reals.size() != b.Reals.size()) return "the real counts differ";
  for (size_t i = 0; i < a.Reals.size(); ++i)
    if (!Near(a.Reals[i], b.Reals[i], tolerance, smallest))
      return "real " + std::to_string(i) + " differs: " + FormatGeneral(a.Reals[i], 20) + " and " +
             FormatGeneral(b.Reals[i], 20);
  // An empty string means the states match.
  return {};
}
