/*
 * Holds two fixed TOptionTable descriptions. Each binds a dialog's control names and captions to a
 * bool member of TProgramData and to a function returning its table from ProjectTables().
 * CommitOptionFlag writes the check box state through that member pointer.
 */
#include "app/dialogs/option_tables.h"

#include "project/program_data.h"
#include "project/project_tables.h"

namespace app {
namespace {

// The lambda looks the table up on each call instead of holding a reference, so it returns
// whatever ProjectTables() holds at that time. The springs edit SoilStrength.
const TOptionTable kSpring{"DlgSpring",
                           "Lateral & Rotational Springs",
                           "ChkSpring",
                           "&Lateral and Rotational Springs",
                           "btnSpring",
                           "&Edit Spring Stiffness",
                           &TProgramData::ApplyLateralSprings,
                           []() -> TGridTable& { return ProjectTables().SoilStrength; }};

// The concentrated loads edit the BoundCond table.
const TOptionTable kConcentratedLoads{"DlgConLoads",
                                      "Concentrated Loads",
                                      "ChkConLoads",
                                      "Apply &Concentrated Loads",
                                      "btnConLoads",
                                      "&Edit Concentrated Loads",
                                      &TProgramData::ApplyConcentratedLoads,
                                      []() -> TGridTable& { return ProjectTables().BoundCond; }};

}  // namespace

const TOptionTable& SpringOption() { return kSpring; }

const TOptionTable& ConcentratedLoadOption() { return kConcentratedLoads; }

bool CommitOptionFlag(const TOptionTable& option, TProgramData& project, bool checked) {
  // The flag is compared before the write, so the result is true only when the flag flips; the
  // write happens either way.
  const bool changed = project.*option.Flag != checked;
  project.*option.Flag = checked;
  return changed;
}

}  // namespace app
