#pragma once
// Device pixels and data ranges of a graph's drawing.

#include <cstdint>

struct TDevicePoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TDevicePoint&) const = default;
};

// Left and top inclusive, right and bottom the far edges.
struct TDeviceRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  // A rectangle of zero or negative size is not drawn.
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const TDeviceRect&) const = default;
};

// The value ranges shown by a plot rectangle or pane.
struct TPlotRanges {
  long double XMin = 0.0L;
  long double XMax = 0.0L;
  long double YMin = 0.0L;
  long double YMax = 0.0L;
  bool operator==(const TPlotRanges&) const = default;
};

// Page margins in thousandths of an inch, counted from the sheet's edges.
struct TPageMargins {
  int32_t Left = 1000;
  int32_t Top = 1000;
  int32_t Right = 1000;
  int32_t Bottom = 1000;
  bool operator==(const TPageMargins&) const = default;
};
