#pragma once
// Units codes of float columns ("F/L2^3", "F-L^2", "L1" ...): the unit text
// shown in a header for a unit system, and the factor by which values convert
// between the English (1) and the SI (2) system. The generic system (3)
// never converts.

#include <string>

// Factor by which a value held in fromSystem is multiplied to be held in
// toSystem. Exactly 1.0 unless the switch is English<->SI. An exponent that
// is not a digit raises EConvertError.
long double UnitsFactor(int fromSystem, int toSystem, const std::string& code);

// English units per SI unit of one term ("F-L^2", "L2^3", "RAD." ...).
long double UnitTermFactor(const std::string& term);

// The code with every token replaced by its unit name in system.
std::string UnitsText(const std::string& code, int system);
