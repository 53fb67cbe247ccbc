#include "app/profile/soil_layer_label.h"

#include <array>
#include <vector>

#include "app/profile/table_reading.h"
#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "gridtable/grid_table.h"

namespace {

// One value of the value line: its text before the number and its column.
struct TLabelTerm {
  const char* Prefix;
  int Column;
};

struct TSoilKind {
  const char* Name;
  std::vector<TLabelTerm> Terms;
};

// Column 0 of every parameter table is the total unit weight.
const std::vector<TLabelTerm> kClay = {{"c= ", 1}, {"; gamma= ", 0}};
const std::vector<TLabelTerm> kSand = {{"\xF8= ", 1}, {"; gamma= ", 0}};
const std::vector<TLabelTerm> kSilt = {{"\xF8= ", 1}, {"; c= ", 2}, {"; gamma= ", 0}};
const std::vector<TLabelTerm> kRock = {{"compressive strength= ", 1}, {"; gamma= ", 0}};

const std::array<TSoilKind, 7> kSoilKinds = {{
    {"Soft clay", kClay},
    {"Stiff clay w/free water", kClay},
    {"Stiff clay w/o free water", kClay},
    {"Sand", kSand},
    {"Silt", kSilt},
    {"Rock", kRock},
    {"Weak Rock", kRock},
}};

// The row whose values are shown.
constexpr int kShownRow = 1;

}  // namespace

std::optional<TSoilLayerLabel> SoilLayerLabel(int soilType, const TGridTable* parameters) {
  if (soilType < 1 || soilType > static_cast<int>(kSoilKinds.size())) return std::nullopt;
  const TSoilKind& kind = kSoilKinds[static_cast<size_t>(soilType - 1)];
  TSoilLayerLabel label{kind.Name, std::nullopt};
  if (!parameters) return label;
  std::string values;
  for (const TLabelTerm& term : kind.Terms) {
    const auto value = TryRead([&] { return parameters->Cells(term.Column, kShownRow).AsFloat(); });
    if (!value) return label;
    values += term.Prefix + FormatGeneral(*value, 15, DecimalSeparator());
  }
  label.Values = values;
  return label;
}
