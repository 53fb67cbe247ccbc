/*
 * Builds a soil layer's label: the name from the soil type's entry and, when a parameter table is
 * given, one value line read from row 1 of that table. The columns and prefixes come from the
 * type's strengths kind. A cell that cannot be read drops the whole value line, not just its term.
 */
#include "app/profile/soil_layer_label.h"

#include <vector>

#include "app/profile/table_reading.h"
#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "gridtable/grid_table.h"
#include "project/project_columns.h"
#include "project/soil_types.h"

namespace app {

namespace {

// One value of the value line: its text before the number and its column.
struct TLabelTerm {
  const char* Prefix;
  int Column;
};

// The terms are returned in the order they are joined. The vectors are static, so the returned
// reference stays valid. Any kind other than clay, sand or silt falls through to the rock terms.
const std::vector<TLabelTerm>& Terms(TSoilStrengths strengths) {
  static const std::vector<TLabelTerm> clay = {{"c= ", ClayCol::Cohesion}, {"; gamma= ", ClayCol::UnitWeight}};
  static const std::vector<TLabelTerm> sand = {{"\xF8= ", SandCol::FrictionAngle}, {"; gamma= ", SandCol::UnitWeight}};
  static const std::vector<TLabelTerm> silt = {
      {"\xF8= ", SiltCol::FrictionAngle}, {"; c= ", SiltCol::Cohesion}, {"; gamma= ", SiltCol::UnitWeight}};
  // Strong and weak rock hold these two in the same columns.
  static const std::vector<TLabelTerm> rock = {{"compressive strength= ", StrongRockCol::Compressive},
                                               {"; gamma= ", StrongRockCol::UnitWeight}};
  switch (strengths) {
    case TSoilStrengths::Clay: return clay;
    case TSoilStrengths::Sand: return sand;
    case TSoilStrengths::Silt: return silt;
    case TSoilStrengths::Rock: break;
  }
  return rock;
}

// The row whose values are shown.
constexpr int kShownRow = 1;

}  // namespace

std::optional<TSoilLayerLabel> SoilLayerLabel(int soilType, const TGridTable* parameters) {
  if (!IsSoilType(soilType)) return std::nullopt;
  const TSoilType& kind = SoilType(soilType);
  TSoilLayerLabel label{kind.ProfileName, std::nullopt};
  // Without a table, only the name is returned.
  if (!parameters) return label;
  std::string values;
  for (const TLabelTerm& term : Terms(kind.ProfileStrengths)) {
    const auto value = TryRead([&] { return parameters->Cells(term.Column, kShownRow).AsFloat(); });
    // One unreadable cell returns the label with Values still empty, discarding the terms already
    // joined, so a partial line is never shown.
    if (!value) return label;
    // Each number is formatted by FormatGeneral with precision 15 and the current decimal
    // separator, then appended after its prefix.
    values += term.Prefix + FormatGeneral(*value, 15, DecimalSeparator());
  }
  label.Values = values;
  return label;
}

}  // namespace app
