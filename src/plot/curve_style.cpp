/*
 * Holds the curve colour table and works out marker outlines and pen widths in device pixels from
 * the device's resolution.
 */
#include "plot/curve_style.h"

#include <cmath>
#include <numbers>

const std::array<TRgb, 17> CurveColors{{
    {0, 0, 0},        // black
    {0, 0, 255},      // blue
    {255, 0, 0},      // red
    {0, 128, 0},      // green
    {128, 0, 128},    // purple
    {128, 0, 0},      // maroon
    {0, 0, 128},      // navy
    {255, 0, 255},    // fuchsia
    {128, 128, 0},    // olive
    {0, 128, 128},    // teal
    {128, 128, 128},  // gray
    {0, 255, 0},      // lime
    {128, 128, 128},  // gray
    {192, 192, 192},  // silver
    {192, 192, 192},  // silver
    {255, 255, 0},    // yellow
    {0, 255, 255},    // aqua
}};

namespace {

// A corner at `degrees` clockwise from straight up.
TDevicePoint Corner(long double degrees, int32_t dpiX, int32_t dpiY) {
  // x follows sin and y follows -cos, so 0 degrees is up on a device whose y runs down; at 96 dpi
  // a corner lies 3 pixels out.
  const long double a = degrees * std::numbers::pi_v<long double> / 180.0L;
  return {static_cast<int32_t>(std::nearbyint(std::sin(a) * dpiX / 32.0L)),
          static_cast<int32_t>(-std::nearbyint(std::cos(a) * dpiY / 32.0L))};
}

}  // namespace

std::vector<TDevicePoint> MarkerCorners(int32_t kind, int32_t dpiX, int32_t dpiY) {
  std::vector<long double> angles;
  if (kind == 0) {
    angles = {180.0L, 300.0L, 60.0L, 180.0L};
  } else if (kind == 1) {
    angles = {45.0L, 135.0L, 225.0L, 315.0L, 45.0L};
  } else {
    // This gives kind + 2 angles, the last, 360, closing the outline: kind 2 gives 0, 120, 240 and
    // 360.
    for (int32_t i = 0; i <= kind + 1; ++i) angles.push_back(i * 360.0L / (kind + 1));
  }
  std::vector<TDevicePoint> corners;
  corners.reserve(angles.size());
  for (long double angle : angles) corners.push_back(Corner(angle, dpiX, dpiY));
  return corners;
}

int32_t CurvePenWidth(int32_t dpiX, int32_t widthLine) {
  // At 96 dpi this is 0 + 1, and at 600 dpi it is 2 + 1, so the pen is 1 or 3 times widthLine.
  return (static_cast<int32_t>(std::nearbyint(dpiX / 300.0L)) + 1) * widthLine;
}
