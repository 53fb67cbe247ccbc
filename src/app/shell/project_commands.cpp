/*
 * Carries out the Data and Options commands on the project. A table of seven entries ties each
 * on/off option command to a TProgramData flag and to the table it governs; the other functions
 * each change a single value. Every option change goes through OptionChanged, which marks the
 * project modified and announces the change. Unit switching only marks the project modified, and
 * only when SwitchProjectUnits reports a change.
 */
#include "app/shell/project_commands.h"

#include <algorithm>
#include <array>

#include "gridtable/grid_table.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_notice.h"
#include "project/project_tables.h"
#include "project/unit_switch.h"

namespace app {
namespace {

// Flag is a pointer to member, so one entry can flip the flag of whatever project is passed. Table
// is a function, so the table is fetched from ProjectTables() at the moment of the toggle.
struct TOptionToggle {
  TCommand Command;
  bool TProgramData::*Flag;
  TGridTable& (*Table)();
};

const std::array<TOptionToggle, 7> kToggles{{
    {TCommand::OptionsConcentrate, &TProgramData::ApplyConcentratedLoads,
     []() -> TGridTable& { return ProjectTables().BoundCond; }},
    {TCommand::OptionsTipRes, &TProgramData::ApplyRestraints,
     []() -> TGridTable& { return ProjectTables().SoilLayer; }},
    {TCommand::OptionsPYCurves, &TProgramData::ApplyExternalPYCurves,
     []() -> TGridTable& { return ProjectTables().PYCurves; }},
    {TCommand::OptionsLateralSpring, &TProgramData::ApplyLateralSprings,
     []() -> TGridTable& { return ProjectTables().SoilStrength; }},
    {TCommand::OptionsPYMod, &TProgramData::ApplyPYModifiers, []() -> TGridTable& { return ProjectTables().PYMod; }},
    {TCommand::OptionsSurcharge, &TProgramData::ApplySurcharge,
     []() -> TGridTable& { return ProjectTables().SurchargeTable; }},
    {TCommand::OptionsEICurves, &TProgramData::ApplyMEICurves,
     []() -> TGridTable& { return ProjectTables().MEICurves; }},
}};

// Linear search over the seven entries, returning nullptr for any command not listed.
const TOptionToggle* FindToggle(TCommand command) {
  const auto found = std::find_if(kToggles.begin(), kToggles.end(),
                                  [command](const TOptionToggle& toggle) { return toggle.Command == command; });
  return found == kToggles.end() ? nullptr : &*found;
}

// Save writes what the user switched; a dialog that shows it must not
// commit what it showed before.
void OptionChanged() {
  SetProjectModified(true);
  NotifyProjectChange(TProjectChange::OptionsChanged);
}

}  // namespace

TGridTable* DataMenuTable(TCommand command, const TProgramData& project) {
  TProjectTables& tables = ProjectTables();
  const bool longTerm = project.LongTermAnalysis;
  switch (command) {
    // NewSoil is reached through DataAxLoads when short-term only and through ShortTerm2 under
    // long-term, so just one of the two yields it at a time.
    case TCommand::DataAxLoads: return longTerm ? nullptr : &tables.NewSoil;
    case TCommand::ShortTerm2: return longTerm ? &tables.NewSoil : nullptr;
    case TCommand::LongTerm2: return longTerm ? &tables.LongSoil : nullptr;
    case TCommand::DistributedActiveEarthPressureMenu:
    // Both commands open the same DistLoad table.
    case TCommand::ShortTerm1: return &tables.DistLoad;
    case TCommand::LongTerm1: return &tables.LongDist;
    case TCommand::DataSoilLayer: return &tables.SoilLayer;
    case TCommand::DataPYMod: return &tables.PYMod;
    case TCommand::DataPYCurves: return &tables.PYCurves;
    case TCommand::DataEICurves: return &tables.MEICurves;
    default: return nullptr;
  }
}

bool IsOptionToggle(TCommand command) { return FindToggle(command) != nullptr; }

void ToggleOption(TCommand command, TProgramData& project) {
  const TOptionToggle* toggle = FindToggle(command);
  if (!toggle) return;
  // A reference into the project, so the inversion below writes straight to it.
  bool& flag = project.*(toggle->Flag);
  flag = !flag;
  // Only switching off hides the table. Switching on leaves its window closed until the user opens
  // it.
  if (!flag) toggle->Table().Hide();
  OptionChanged();
}

void ToggleGeneratePYCurves(TProgramData& project) {
  // 0 becomes 1 and 1 becomes 0, while a stray 5 is clamped to 1 and so becomes 0.
  project.GeneratePYCurves = 1 - std::clamp(project.GeneratePYCurves, 0, 1);
  OptionChanged();
}

void SelectEarthPressure(TProgramData& project, int tag) {
  // Reselecting the current option returns early, so the project is not marked modified.
  if (project.EarthPressureOption == tag) return;
  project.EarthPressureOption = tag;
  OptionChanged();
}

void ToggleLongTermAnalysis(TProgramData& project) {
  project.LongTermAnalysis = !project.LongTermAnalysis;
  OptionChanged();
}

void SelectUnits(int tag) {
  // Modified only when the switch reports a change of system.
  if (SwitchProjectUnits(tag)) SetProjectModified(true);
}

}  // namespace app
