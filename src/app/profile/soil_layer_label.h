#pragma once
// The two lines that name a soil layer in the profile: the soil type's name
// and the layer's strengths and unit weight from row 1 of its parameter
// table.

#include <optional>
#include <string>

class TGridTable;

namespace app {

struct TSoilLayerLabel {
  std::string Name;
  // Missing when the parameter table or one of its cells cannot be read.
  std::optional<std::string> Values;
};

// Nothing for a soil type outside 1 to 7.
std::optional<TSoilLayerLabel> SoilLayerLabel(int soilType, const TGridTable* parameters);

}  // namespace app
