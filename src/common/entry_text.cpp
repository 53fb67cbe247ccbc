/*
 * Builds the texts of numeric entry fields: the shown value, in decimal or as "$" hexadecimal, and
 * the unit labels, whose force and length codes are named for the English or SI system.
 * ExpandUnits names only the first code of each table found in the text. PlainUnitNames replaces
 * every F and L.
 */
#include "common/entry_text.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "common/evaluator.h"
#include "common/unit_system.h"
#include "common/utility.h"

std::string FormatDataNumber(bool hex, long double value) {
  if (!hex) return NumberText(value);
  // The cast keeps the two's-complement bits, so -1 shows as $FFFFFFFFFFFFFFFF and 255 as $00FF.
  auto bits = static_cast<std::uint64_t>(RoundToInt64(value));
  char digits[20];
  auto result = std::to_chars(digits, digits + sizeof digits, bits, 16);
  std::string text(digits, result.ptr);
  for (char& c : text)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  // Short results are padded to four digits, so 10 gives "A" and then "$000A".
  if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
  return "$" + text;
}

namespace {

struct UnitName {
  const char* code;
  const char* english;
  const char* si;
};

// In the order the codes are looked for; the bare letter comes last.
constexpr std::array<UnitName, 6> kForceNames{{
    {"F6", "slug", "Mg"},
    {"F5", "sec", "sec"},
    {"F4", "lb-sec2/in", "Mg"},
    {"F2", "tons", "kN"},
    {"F1", "kips", "kN"},
    {"F", "lbs", "kN"},
}};
constexpr std::array<UnitName, 4> kLengthNames{{
    {"L2", "ft", "m"},
    {"L1", "in", "mm"},
    {"L3", "rad", "rad"},
    {"L", "in", "m"},
}};

// No unit name holds a code letter, so replacing from the start ends.
void ReplaceEvery(std::string& text, const std::string& code, const std::string& name) {
  for (size_t at; (at = text.find(code)) != std::string::npos;) text.replace(at, code.size(), name);
}

// Numbered codes are tried before the bare letter. For "F2/L" in English, F2 matches first and
// gives "tons/L", then L gives "tons/in".
template <size_t N>
void NameFirstFound(std::string& text, const std::array<UnitName, N>& names, int units) {
  for (const UnitName& unit : names) {
    if (text.find(unit.code) == std::string::npos) continue;
    // Only the code found is replaced, so "F2-F" becomes "tons-F". Any unit value other than
    // English or generic gets the SI name.
    ReplaceEvery(text, unit.code, units == kEnglishUnits ? unit.english : unit.si);
    return;
  }
}

}  // namespace

std::string ExpandUnits(const std::string& unitsString, int units) {
  std::string text = unitsString;
  if (units == kGenericUnits) return text;
  NameFirstFound(text, kForceNames, units);
  NameFirstFound(text, kLengthNames, units);
  return text;
}

std::string PlainUnitNames(const std::string& unitsString, int units) {
  std::string text = unitsString;
  if (units == kGenericUnits) return text;
  // The force names hold no capital L, so the L pass below changes only the text's own L codes.
  ReplaceEvery(text, "F", units == kEnglishUnits ? "lbs" : "kN");
  ReplaceEvery(text, "L", units == kEnglishUnits ? "in" : "m");
  return text;
}
