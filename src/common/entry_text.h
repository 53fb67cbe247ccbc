#pragma once
// Texts of the numeric entry fields: the shown value and the unit names of
// their labels.

#include <string>

// With hex, "$" and the value rounded to a 64-bit integer in upper-case hex,
// at least 4 digits (a negative value shows all 16 two's-complement
// digits); otherwise the evaluator's number text.
std::string FormatDataNumber(bool hex, long double value);

// A units code with its codes named for the unit system (1 English, 2 SI,
// 3 generic: unchanged). Only the first numbered force code found (F6, F5,
// F4, F2, F1) is named, else every F; likewise L2, L1, L3, else every L.
std::string ExpandUnits(const std::string& unitsString, int units);

// The combo box's simpler naming: every F and every L, numbered or not.
std::string PlainUnitNames(const std::string& unitsString, int units);
