#pragma once
// The fields of the two wall dialogs: "Wall Properties" (increments,
// iteration limits, free height) and "Wall Configuration" (free height,
// widths, water tables, earth-pressure factor, backfill slope, surcharge).

#include <span>

#include "app/dialogs/dialog_fields.h"

namespace app {

// deNI, deXGS, DeFH, deXLN, deSlope.
std::span<const TNumericField> WallPropertiesFields();
// deHL, deWidth, dePYW, deHW, DeHW2, deGw, beta, deSP: the order they load
// and commit in.
std::span<const TNumericField> WallConfigurationFields();

// The group of the first five wall configuration fields.
bool WallGroupEnabled(const TProgramData& project);

}  // namespace app
