/*
 * Converts dialog values between stored and shown form and commits a dialog's edits. ShownValue
 * and StoredValue are inverse scalings that apply only in English units. CommitFields uses
 * StoredValue on every value before it writes any.
 */
#include "app/dialogs/dialog_fields.h"

#include <vector>

#include "common/checked_math.h"
#include "common/checks.h"
#include "common/unit_system.h"
#include "project/program_data.h"

namespace app {
namespace {

constexpr long double kSquareInchesPerSquareFoot = 144.0L;

}  // namespace

// Example: 120 stored inches show as 10 feet under InchesAsFeet, and 0.5 psi shows as 72 psf under
// PsiAsPsf.
long double ShownValue(const TNumericField& field, const TProgramData& project) {
  const long double stored = field.Get(project);
  if (project.Units != kEnglishUnits) return stored;
  switch (field.Scale) {
    case TEnglishScale::InchesAsFeet: return stored / kInchesPerFoot;
    case TEnglishScale::PsiAsPsf: return stored * kSquareInchesPerSquareFoot;
    case TEnglishScale::None: break;
  }
  return stored;
}

long double StoredValue(const TNumericField& field, int units, long double shown) {
  if (units != kEnglishUnits) return shown;
  switch (field.Scale) {
    // Only the multiplication by 12 goes through Checked; dividing by 144 cannot grow a value.
    case TEnglishScale::InchesAsFeet: return Checked(shown * kInchesPerFoot);
    case TEnglishScale::PsiAsPsf: return shown / kSquareInchesPerSquareFoot;
    case TEnglishScale::None: break;
  }
  return shown;
}

bool CommitFields(std::span<const TNumericField> fields, std::span<const std::optional<long double>> shown,
                  TProgramData& project) {
  Require(fields.size() == shown.size(), "One value for each field");
  // Converting every value first means a throw from Checked leaves the project unwritten.
  std::vector<std::optional<long double>> stored;
  for (std::size_t i = 0; i < fields.size(); ++i)
    stored.push_back(shown[i] ? std::optional(StoredValue(fields[i], project.Units, *shown[i])) : std::nullopt);
  bool changed = false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!stored[i]) continue;
    const long double before = fields[i].Get(project);
    fields[i].Set(project, *stored[i]);
    // The value is read back after Set, so a Set that rounds (such as the increments) to the same
    // value reports no change.
    changed = changed || fields[i].Get(project) != before;
  }
  return changed;
}

}  // namespace app
