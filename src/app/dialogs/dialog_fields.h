#pragma once
// The numeric fields of the input dialogs as data: what each one shows, its
// rules, which project value it edits and how that value is converted. The
// project holds heights and depths in inches and loads in pounds per square
// inch in the English system; the dialogs show feet and pounds per square
// foot there. Every other system shows the stored value unchanged.

#include <cstddef>
#include <optional>
#include <span>

#include "common/numeric_entry.h"
#include "project/program_data.h"

namespace app {

enum class TEnglishScale {
  None,
  InchesAsFeet,  // shown = stored / 12
  PsiAsPsf,      // shown = stored * 144
};

struct TNumericField {
  const char* Name;       // the control's name
  const char* Caption;    // the label without units
  const char* UnitsCode;  // empty: none
  long double MinVal = -NumericEntry::kNoBound;
  long double MaxVal = NumericEntry::kNoBound;
  bool IntegerOnly = false;
  // The field takes the project's unit system (and so its unit names).
  bool FollowsUnits = true;
  TEnglishScale Scale = TEnglishScale::None;
  long double DesignValue = 0.0L;
  long double (*Get)(const TProgramData&) = nullptr;
  void (*Set)(TProgramData&, long double) = nullptr;
  // nullptr: always enabled.
  bool (*Enabled)(const TProgramData&) = nullptr;
};

// The Get and Set of a field for a real of the project, or for an element of
// one of its arrays of reals.
template <long double TProgramData::*Value>
long double GetValue(const TProgramData& project) {
  return project.*Value;
}
template <long double TProgramData::*Value>
void SetValue(TProgramData& project, long double value) {
  project.*Value = value;
}
template <auto Array, std::size_t Index>
long double GetElement(const TProgramData& project) {
  return (project.*Array)[Index];
}
template <auto Array, std::size_t Index>
void SetElement(TProgramData& project, long double value) {
  (project.*Array)[Index] = value;
}

// The stored value as the field shows it in the project's unit system.
long double ShownValue(const TNumericField& field, const TProgramData& project);
// A shown value as the project stores it; an overflow raises EOverflow.
long double StoredValue(const TNumericField& field, int units, long double shown);

// Writes the shown values into project; a field without a value (one the
// user left as it was loaded) keeps its stored value exactly. All values
// are converted before the first is written, so a failure changes nothing.
// True when a stored value changed.
bool CommitFields(std::span<const TNumericField> fields, std::span<const std::optional<long double>> shown,
                  TProgramData& project);

}  // namespace app
