#pragma once
// The fills of the soil column's bands, by fill-pattern code: black hatches
// over white, or black-and-white picture tiles drawn here (a screen size and
// a larger one for the printer).

#include <QBrush>
#include <cstdint>

// Nothing (Qt::NoBrush) for a code without a fill.
QBrush SoilPatternBrush(int32_t code, bool printer);
