#pragma once
// Tick steps and labels of a plot rectangle or pane.

#include <cstdint>
#include <optional>
#include <string>

#include "plot/plot_geometry.h"

// Tick k of an axis lies at the value k x its step; every fifth is major.
struct TTickRecord {
  long double StepX = 0.0L;  // the minor steps
  long double StepY = 0.0L;
  int32_t FirstX = 0;
  int32_t FirstY = 0;
  int32_t LastX = 0;
  int32_t LastY = 0;
};

// The ticks of a target whose side holds one major interval per
// `fontHeights` font heights fh (6 for the plot rectangle, 4 for a pane).
// Nothing when the target is too small for one interval either way, or an
// axis's step is zero, not finite or would need an unbounded count of ticks.
// The index ranges always hold 0.
std::optional<TTickRecord> CalcTicks(const TDeviceRect& target, const TPlotRanges& ranges, int32_t fh,
                                     int32_t fontHeights);

inline bool IsMajorTick(int32_t k) { return k % 5 == 0; }

// A major tick's label: 4 significant digits, the user's decimal separator.
std::string TickLabel(long double value);
