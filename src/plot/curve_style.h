#pragma once
// How curves look: their colours, their markers and their pen width.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plot/plot_geometry.h"

struct TRgb {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  bool operator==(const TRgb&) const = default;
};

// Indexed by a curve's listed position modulo 17; the legend, the legend
// editor and the printed legend box use the same table.
extern const std::array<TRgb, 17> CurveColors;

inline const TRgb& CurveColor(int32_t listedPosition) {
  return CurveColors[static_cast<std::size_t>(listedPosition % static_cast<int32_t>(CurveColors.size()))];
}

// The corners of marker kind k about (0, 0), a thirty-second of an inch
// out, in drawing order (the first corner again at the end): kind 0 a
// triangle pointing down, kind 1 a square on its corners, kind k >= 2 a
// regular polygon of k + 1 corners, the first straight up.
std::vector<TDevicePoint> MarkerCorners(int32_t kind, int32_t dpiX, int32_t dpiY);

// The curves' pen: one pixel more for every 300 pixels per inch, times the
// graph's width factor.
int32_t CurvePenWidth(int32_t dpiX, int32_t widthLine);
