#pragma once
// The unit systems, numbered as the project and plot-data files, the
// Options menu and every Units property number them. Values convert only
// between English and SI.

#include <algorithm>

enum TUnitSystem : int {
  kEnglishUnits = 1,  // lbs, kips, in, ft
  kSIUnits = 2,       // kN, m, mm
  kGenericUnits = 3,  // F, L
};

// English lengths are in inches; some tables and fields show feet.
inline constexpr long double kInchesPerFoot = 12.0L;

constexpr bool IsUnitSystem(int system) { return system >= kEnglishUnits && system <= kGenericUnits; }

// A number held as a system: below 1 is English, above 3 generic.
constexpr int ClampUnitSystem(int system) {
  return std::clamp(system, static_cast<int>(kEnglishUnits), static_cast<int>(kGenericUnits));
}
