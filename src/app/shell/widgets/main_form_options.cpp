// The Data menu's windows and the Options menu's choices.

#include "app/dialogs/widgets/input_dialogs.h"
#include "app/shell/project_commands.h"
#include "app/shell/widgets/main_actions.h"
#include "app/shell/widgets/main_form.h"
#include "gridtable/grid_table.h"
#include "project/program_data.h"

namespace app {

// Binds each Data and Options command to its handler. The grid-table commands, the option toggles,
// the unit systems and the earth-pressure choices each share one lambda shape, so they are bound
// in loops over their command lists.
void TMainForm::BindDataAndOptions() {
  using C = TCommand;
  actions_->Bind(C::DataTitle, [] { ShowTitleDialog(); });
  actions_->Bind(C::DataProp, [] { ShowWallPropertiesDialog(); });
  actions_->Bind(C::DataCSD, [] { ShowWallConfigurationDialog(); });
  actions_->Bind(C::DataRebar, [] { ShowSurchargeDialog(); });
  actions_->Bind(C::DataBoundCond, [] { ShowConcentratedLoadsDialog(); });
  actions_->Bind(C::DataSoilSpring, [] { ShowSpringDialog(); });
  actions_->Bind(C::OptionofTexeEditor1, [this] {
    // The options dialog reads and writes editorPath_ only through this getter and setter pair, so
    // the path changes only when the dialog calls the setter.
    ShowOptionsDialog({[this] { return editorPath_; }, [this](const std::string& path) { editorPath_ = path; }});
  });
  for (C command : {C::DataAxLoads, C::ShortTerm2, C::LongTerm2, C::DistributedActiveEarthPressureMenu, C::ShortTerm1,
                    C::LongTerm1, C::DataSoilLayer, C::DataPYMod, C::DataPYCurves, C::DataEICurves})
    actions_->Bind(command, [command] {
      // DataMenuTable may return nullptr for a command; then nothing is shown.
      if (TGridTable* table = DataMenuTable(command, *ProgramData)) table->Show();
    });
  for (C command : {C::OptionsConcentrate, C::OptionsTipRes, C::OptionsPYCurves, C::OptionsLateralSpring,
                    C::OptionsPYMod, C::OptionsSurcharge, C::OptionsEICurves})
    actions_->Bind(command, [command] { ToggleOption(command, *ProgramData); });
  // The command's Tag is captured once at bind time, so SelectUnits receives that tag and not the
  // command.
  for (C command : {C::EnglishUnits, C::SIUnits, C::FLUnits})
    actions_->Bind(command, [tag = CommandInfo(command).Tag] { SelectUnits(tag); });
  // As with the units, the Tag is read at bind time and handed on with the project data.
  for (C command : {C::Userinput, C::Gentriangular, C::Gentrape})
    actions_->Bind(command, [tag = CommandInfo(command).Tag] { SelectEarthPressure(*ProgramData, tag); });
  actions_->Bind(C::OptionsKPYOP, [] { ToggleGeneratePYCurves(*ProgramData); });
  actions_->Bind(C::OptionsLong, [] { ToggleLongTermAnalysis(*ProgramData); });
}

}  // namespace app
