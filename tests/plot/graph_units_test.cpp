/*
 * Checks that ExpandGraphUnits turns unit codes into unit names: system 1 gives English names,
 * system 2 SI names, and any other system returns the code as given. Only the first kind of code
 * found is expanded, so "F1/F" keeps its second F, and text without a code passes through
 * unchanged.
 */
#include "plot/graph_units.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphUnits, CodesReadAsUnitNamesOfTheSystem) {
  struct Case {
    const char* code;
    const char* english;
    const char* si;
  };
  const Case cases[] = {
      {"F", "lbs", "kN"},
      {"F1", "kips", "kN"},
      {"F2", "tons", "kN"},
      {"L", "in", "m"},
      {"L1", "in", "mm"},
      {"L2", "ft", "m"},
      {"F/L", "lbs/in", "kN/m"},
      {"L-F/Rad.", "in-lbs/Rad.", "m-kN/Rad."},
      {"F1/F", "kips/F", "kN/F"},  // only the first kind present is replaced
      {"L2/L", "ft/L", "m/L"},
      {"F2-L1/F1", "tons-in/F1", "kN-mm/F1"},
      {"F/L^2", "lbs/in^2", "kN/m^2"},
      {"", "", ""},
      {"rad", "rad", "rad"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandGraphUnits(c.code, 1), c.english) << c.code;
    EXPECT_EQ(ExpandGraphUnits(c.code, 2), c.si) << c.code;
    EXPECT_EQ(ExpandGraphUnits(c.code, 3), c.code) << c.code;
  }
}

}  // namespace
