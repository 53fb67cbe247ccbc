#pragma once
// The unit names of an axis's units code, as its title shows them.

#include <cstdint>
#include <string>

// "F/L" reads lbs/in in the English system (1) and kN/m in SI (2); the
// generic system (3) shows the code itself. Of each kind (forces F2, F1,
// F; lengths L2, L1, L) only the first present is replaced.
std::string ExpandGraphUnits(const std::string& code, int32_t units);
