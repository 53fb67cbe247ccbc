#pragma once
// The four material strengths of "Material Properties for Cross-Sectional
// Analysis", stored unconverted in every unit system.

#include <span>

#include "app/dialogs/dialog_fields.h"

namespace app {

// deFC1, deBARFY1, deTUBEFY1, deEI1: the elements 0 to 3 of
// TProgramData::MaterialProperties.
std::span<const TNumericField> MaterialFields();

}  // namespace app
