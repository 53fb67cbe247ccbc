/*
 * Replaces the unit codes in an axis's units string with English or SI names, one kind at a time:
 * forces first, then lengths.
 */
#include "plot/graph_units.h"

#include <array>

namespace {

struct UnitName {
  const char* code;
  const char* english;
  const char* si;
};

// Longest codes first: the first present of a kind is the one replaced.
constexpr std::array<UnitName, 3> kForces{{{"F2", "tons", "kN"}, {"F1", "kips", "kN"}, {"F", "lbs", "kN"}}};
constexpr std::array<UnitName, 3> kLengths{{{"L2", "ft", "m"}, {"L1", "in", "mm"}, {"L", "in", "m"}}};

std::string ReplaceAll(std::string text, const std::string& code, const std::string& name) {
  // The search resumes after the inserted name, so the replacement text is never scanned again.
  for (size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + name.size()))
    text.replace(at, code.size(), name);
  return text;
}

std::string ExpandKind(const std::string& text, const std::array<UnitName, 3>& kind, bool english) {
  // Traced: "F2/L" matches F2 first, giving "tons/L", and then L gives "tons/in"; in SI the same
  // string becomes "kN/m".
  for (const UnitName& unit : kind)
    if (text.find(unit.code) != std::string::npos) return ReplaceAll(text, unit.code, english ? unit.english : unit.si);
  return text;
}

}  // namespace

std::string ExpandGraphUnits(const std::string& code, int32_t units) {
  // Any system other than 1 or 2 returns the code untouched.
  if (units != 1 && units != 2) return code;
  const bool english = units == 1;
  return ExpandKind(ExpandKind(code, kForces, english), kLengths, english);
}
