/*
 * Maps the four "Analysis Type" items to the project's analysis type and subtype and back, through
 * the one kChoices table indexed by item.
 */
#include "app/dialogs/analysis_type.h"

#include "common/checks.h"
#include "project/program_data.h"

namespace app {
namespace {

struct TAnalysisChoice {
  int Type;
  std::optional<int> Subtype;  // none: the subtype stays
};

// Items 0 and 1 match any subtype. Items 2 and 3 need type 3 with subtype 1 or 0 respectively.
constexpr std::array<TAnalysisChoice, kAnalysisItems.size()> kChoices{{
    {1, std::nullopt},
    {2, std::nullopt},
    {3, 1},
    {3, 0},
}};

}  // namespace

// The first matching item in table order wins; for example, type 3 with subtype 1 gives item 2.
std::optional<int> AnalysisItem(const TProgramData& project) {
  for (std::size_t item = 0; item < kChoices.size(); ++item) {
    const TAnalysisChoice& choice = kChoices[item];
    if (project.AnalysisType == choice.Type && (!choice.Subtype || project.AnalysisSubtype == *choice.Subtype))
      return static_cast<int>(item);
  }
  return std::nullopt;
}

bool ApplyAnalysisItem(TProgramData& project, int item) {
  // Out-of-range items are rejected before kChoices is indexed.
  Require(item >= 0 && item < static_cast<int>(kChoices.size()), "No such analysis type");
  const TAnalysisChoice& choice = kChoices[static_cast<std::size_t>(item)];
  // For items 0 and 1 only the type can report a change, since the subtype is left untouched.
  const bool changed =
      project.AnalysisType != choice.Type || (choice.Subtype && project.AnalysisSubtype != *choice.Subtype);
  project.AnalysisType = choice.Type;
  if (choice.Subtype) project.AnalysisSubtype = *choice.Subtype;
  return changed;
}

}  // namespace app
