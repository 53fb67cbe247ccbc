#pragma once
// Names for the rows of parameterised tests, made from the rows' own
// descriptions so that a row can be picked alone with --gtest_filter.

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

// The letters and digits of text, each run of anything else one
// underscore: "SI units, trapezoidal pressure" gives
// "SI_units_trapezoidal_pressure".
inline std::string CaseName(std::string_view text) {
  std::string name;
  bool gap = false;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
      gap = true;
      continue;
    }
    if (gap && !name.empty()) name += '_';
    name += c;
    gap = false;
  }
  return name;
}

}  // namespace testsupport
