/*
 * Turns units codes into header text and into conversion factors. UnitsText rewrites each token
 * with a name taken from kUnitNames. UnitsFactor splits a code at its slash and lets
 * UnitTermFactor read each side as an optional force part followed by an optional length part.
 * Each part is a letter, a slot digit and an optional '^' exponent, and its factor is Power of the
 * matching kFactors entry.
 */
#include "gridtable/units_codes.h"

#include <array>
#include <string_view>

#include "common/string_helpers.h"
#include "common/unit_system.h"
#include "platform/errors.h"

namespace {

constexpr int kSlots = 10;

// Unit names per system (English, SI, generic) and slot.
const std::array<std::array<const char*, kSlots>, 3> kUnitNames{{
    {"lbs", "kips", "tons", "in", "in", "ft", "lb-sec2/in", "sec", "rad", "slug"},
    {"kN", "kN", "kN", "m", "mm", "m", "Mg", "sec", "rad", "Mg"},
    {"F", "F", "F", "L", "L", "L", "M", "T", "L", "F"},
}};

// English units in one SI unit, per slot.
constexpr std::array<long double, kSlots> kFactors{224.8089237L,   0.2248089237L, 0.1124044745L, 39.37007874L,
                                                   0.03937007874L, 3.280839895L,  5.7101483L,    1.0L,
                                                   1.0L,           68.364249L};

// Tokens in the order their names are put in: two-character tokens first.
struct TTokenSlot {
  const char* Token;
  int Slot;
};
// Replacing F first would turn F2 into a unit name followed by a stray 2, so the longer tokens go
// before their one-letter prefixes.
constexpr std::array<TTokenSlot, kSlots> kTokenOrder{
    {{"F2", 2}, {"F1", 1}, {"F4", 6}, {"F5", 7}, {"F6", 9}, {"F", 0}, {"L3", 8}, {"L2", 5}, {"L1", 4}, {"L", 3}}};

// c is NUL past the end of the code, which the message shows as nothing.
int ExponentDigit(char c) {
  if (c < '0' || c > '9')
    throw EConvertError("'" + (c == '\0' ? std::string() : std::string(1, c)) + "' is not a valid integer value");
  return c - '0';
}

// Only exponents from 1 up multiply; an exponent of 0 or less gives 1.
long double Power(long double base, int exponent) {
  long double result = 1.0L;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

}  // namespace

long double UnitTermFactor(const std::string& term) {
  std::string rest = term;
  long double forceFactor = 1.0L;
  int forceExponent = 0;
  if (CharAt(rest, 1) == 'F') {
    // A missing or unknown slot digit becomes 0, so 'F' and 'F-L' use slot 0. This also shifts a
    // '^' one place right, where the check below finds it.
    if (std::string_view("012456").find(CharAt(rest, 2)) == std::string_view::npos) rest.insert(rest.begin() + 1, '0');
    switch (CharAt(rest, 2)) {
      case '0': forceFactor = kFactors[0]; break;
      case '1': forceFactor = kFactors[1]; break;
      case '4': forceFactor = kFactors[6]; break;
      case '5': forceFactor = kFactors[7]; break;
      case '6': forceFactor = kFactors[9]; break;
      default: forceFactor = kFactors[2]; break;
    }
    if (CharAt(rest, 3) == '^') {
      forceExponent = ExponentDigit(CharAt(rest, 4));
      // Five characters go: F, the digit, '^', the exponent and the separator before the length
      // part. Without an exponent, three go.
      rest.erase(0, 5);
    } else {
      forceExponent = 1;
      rest.erase(0, 3);
    }
  }
  long double lengthFactor = 1.0L;
  int lengthExponent = 0;
  if (CharAt(rest, 1) == 'L') {
    const char digit = CharAt(rest, 2);
    if (digit < '0' || digit > '3') rest.insert(rest.begin() + 1, '0');
    switch (CharAt(rest, 2)) {
      case '0': lengthFactor = kFactors[3]; break;
      case '1': lengthFactor = kFactors[4]; break;
      case '3': lengthFactor = kFactors[8]; break;
      default: lengthFactor = kFactors[5]; break;
    }
    // A term longer than its letter and digit carries its exponent at the fourth character: 'L2^3'
    // gives 3, while 'L2' gives 1.
    lengthExponent = rest.size() > 2 ? ExponentDigit(CharAt(rest, 4)) : 1;
  }
  return Power(forceFactor, forceExponent) * Power(lengthFactor, lengthExponent);
}

long double UnitsFactor(int fromSystem, int toSystem, const std::string& code) {
  int exponent = 0;
  // English to SI takes the reciprocal and SI to English the ratio itself. Every other pair, the
  // generic system included, gives 1.
  if (fromSystem == kEnglishUnits && toSystem == kSIUnits) exponent = -1;
  if (fromSystem == kSIUnits && toSystem == kEnglishUnits) exponent = 1;
  const std::size_t slash = code.find('/');
  const std::string numerator = code.substr(0, slash);
  const std::string denominator = slash == std::string::npos ? std::string() : code.substr(slash + 1);
  // For 'F/L2^3', the numerator reads as slot 0 to the power 1 and the denominator as slot 5
  // cubed. A code without a slash has an empty denominator, which reads as 1. The ratio is taken
  // before the systems are checked, so a bad exponent raises even when the result is 1.
  const long double ratio = UnitTermFactor(numerator) / UnitTermFactor(denominator);
  if (exponent == 0) return 1.0L;
  return exponent > 0 ? ratio : 1.0L / ratio;
}

std::string UnitsText(const std::string& code, int system) {
  // Outside the three systems the code is shown as it is. A system picks its row of kUnitNames by
  // system - 1, so 'F/L2^3' in system 2 reads 'kN/m^3'.
  if (!IsUnitSystem(system)) return code;
  std::string text = code;
  for (const TTokenSlot& entry : kTokenOrder)
    text = ReplaceAll(text, entry.Token,
                      kUnitNames[static_cast<std::size_t>(system - 1)][static_cast<std::size_t>(entry.Slot)]);
  return text;
}
