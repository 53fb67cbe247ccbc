/*
 * Turns the project's flags, the results flag and the files on disk into one TShellState snapshot,
 * then maps each command or sub-menu to an item state read from that snapshot alone. CommandState
 * and SubmenuState look nothing up themselves, so ShellStateOf has to be called again whenever the
 * project, the graphs or the files may have changed. The two Prepare functions are the only ones
 * here that write to the project.
 */
#include "app/shell/menu_states.h"

#include <filesystem>

#include "app/run/main_graphs.h"
#include "plot/graph_plot.h"
#include "project/program_data.h"
#include "project/project_file_names.h"
#include "project/stage_controls.h"

namespace app {
namespace {

// A lookup error, such as an unreadable folder or a name too long, counts as no file instead of
// throwing.
bool Exists(const std::string& fileName) {
  std::error_code ignored;
  return std::filesystem::exists(fileName, ignored);
}

// Going by these helpers, the triple is enabled, checked, visible. Each helper sets one part and
// leaves the item enabled, unchecked and visible otherwise.
TItemState Enabled(bool enabled) { return {enabled, false, true}; }
TItemState Checked(bool checked) { return {true, checked, true}; }
TItemState Visible(bool visible) { return {true, false, visible}; }

}  // namespace

// Both counts matter: a graph whose lines hold a single point each is not drawable.
bool IsDrawable(const TGraphPlot& graph) { return graph.LineCount() >= 1 && graph.PointCount() > 1; }

TShellState ShellStateOf(const TProgramData& project, bool resultsLoaded, TMainGraphs& graphs) {
  TShellState state;
  state.AnalysisType = project.AnalysisType;
  state.GenerateEarthPressure = project.GenerateEarthPressure;
  state.GeneratePYCurves = project.GeneratePYCurves;
  state.EarthPressureOption = project.EarthPressureOption;
  state.Units = project.Units;
  state.StageCount = project.StageCount;
  state.CurrentStage = project.CurrentStage;
  state.LongTermAnalysis = project.LongTermAnalysis;
  state.ApplyConcentratedLoads = project.ApplyConcentratedLoads;
  state.ApplyRestraints = project.ApplyRestraints;
  state.ApplyExternalPYCurves = project.ApplyExternalPYCurves;
  state.ApplyLateralSprings = project.ApplyLateralSprings;
  state.ApplyPYModifiers = project.ApplyPYModifiers;
  state.ApplySurcharge = project.ApplySurcharge;
  state.ApplyMEICurves = project.ApplyMEICurves;
  // Results count only when the last read succeeded and the plot file is still on disk. A file
  // deleted since the read disables every result command.
  state.ResultsAvailable = resultsLoaded && Exists(PlotFileName(project.FileName));
  state.ProjectFileExists = Exists(project.FileName);
  state.RunNotesExist = Exists(RunNotesFileName(project.FileName));
  state.OutputExists = Exists(OutputFileName(project.FileName));
  // Each graph is tested on what was actually loaded into it, so a result command also needs its
  // own graph to be drawable, not just the file.
  state.PYDrawable = IsDrawable(graphs.pltPY);
  state.DefDrawable = IsDrawable(graphs.pltDef);
  state.MomDrawable = IsDrawable(graphs.pltMom);
  state.ShearDrawable = IsDrawable(graphs.pltShear);
  state.SoilDrawable = IsDrawable(graphs.pltSoil);
  state.LDDrawable = IsDrawable(graphs.pltLD);
  return state;
}

TItemState CommandState(TCommand command, const TShellState& s) {
  // Any non-zero analysis type enables the analysis-dependent items. Type 0 disables them all.
  const bool at = s.AnalysisType != 0;
  const bool generated = s.GenerateEarthPressure != 0 || s.GeneratePYCurves != 0;
  // The four short-/long-term items show only for a long-term project with one stage. With 2
  // stages they stay hidden even while long-term is on.
  const bool shortAndLong = s.LongTermAnalysis && s.StageCount == 1;
  const bool userPressure = s.EarthPressureOption == 1;
  const auto result = [&s](bool drawable) { return Enabled(s.ResultsAvailable && drawable); };
  // stage(n) reads StageMenuStates at index n-1, so Stage1Menu reads index 0. All five stage items
  // are hidden while the project has a single stage.
  const auto stage = [&s](int number) {
    const TStageMenuState menu = StageMenuStates(s.StageCount, s.CurrentStage);
    const auto i = static_cast<std::size_t>(number - 1);
    return TItemState{menu.Enabled[i], menu.Checked[i], s.StageCount > 1};
  };
  switch (command) {
    case TCommand::DataProp: return Enabled(at);
    case TCommand::DataCSD: return Enabled(generated);
    // Enabled when any curves are generated. It is hidden under long-term analysis, where the
    // ShortTerm2/LongTerm2 items take its place.
    case TCommand::DataAxLoads: return {generated, false, !s.LongTermAnalysis};
    case TCommand::ShortTerm2:
    case TCommand::LongTerm2:
    case TCommand::ShortTerm1:
    case TCommand::LongTerm1: return Visible(shortAndLong);
    case TCommand::DistributedActiveEarthPressureMenu: return {userPressure, false, !s.LongTermAnalysis};
    case TCommand::DataRebar: return Enabled(s.ApplySurcharge && at);
    case TCommand::DataBoundCond: return Enabled(s.ApplyConcentratedLoads && at);
    case TCommand::DataSoilLayer: return Enabled(s.ApplyRestraints && at);
    case TCommand::DataPYMod: return Enabled(s.ApplyPYModifiers && at);
    case TCommand::DataPYCurves: return Enabled(s.ApplyExternalPYCurves && at);
    case TCommand::DataSoilSpring: return Enabled(s.ApplyLateralSprings && at);
    case TCommand::DataEICurves: return Enabled(s.ApplyMEICurves && at);

    case TCommand::EnglishUnits:
    case TCommand::SIUnits:
    // Radio-style items are checked when the project's value equals the command's Tag. For
    // example, Units 2 checks the item whose Tag is 2 and unchecks the other two.
    case TCommand::FLUnits: return Checked(s.Units == CommandInfo(command).Tag);
    case TCommand::Userinput:
    case TCommand::Gentriangular:
    case TCommand::Gentrape: return Checked(s.EarthPressureOption == CommandInfo(command).Tag);
    // Checked only when GeneratePYCurves is exactly 1, whereas the generated flag above accepts
    // any non-zero value.
    case TCommand::OptionsKPYOP: return {at, s.GeneratePYCurves == 1, true};
    case TCommand::OptionsConcentrate: return Checked(s.ApplyConcentratedLoads && at);
    // The option stays enabled whenever the analysis type allows it. Its check also requires that
    // type, so a flag left on under type 0 shows unchecked.
    case TCommand::OptionsTipRes: return {at, s.ApplyRestraints && at, true};
    case TCommand::OptionsPYCurves: return {at, s.ApplyExternalPYCurves && at, true};
    case TCommand::OptionsLateralSpring: return Checked(s.ApplyLateralSprings && at);
    case TCommand::OptionsPYMod: return {at, s.ApplyPYModifiers && at, true};
    case TCommand::OptionsSurcharge: return Checked(s.ApplySurcharge && at);
    case TCommand::OptionsEICurves: return {at, s.ApplyMEICurves && at, true};
    // Long-term and staged analysis exclude each other. Long-term is offered only with one stage,
    // and staging only while long-term is off.
    case TCommand::OptionsLong: return {s.StageCount == 1, s.LongTermAnalysis, true};
    case TCommand::OptionsStaged: return {!s.LongTermAnalysis, s.StageCount > 1, true};
    case TCommand::SpeedButton7: return Enabled(!s.LongTermAnalysis);

    case TCommand::Stage1Menu: return stage(1);
    case TCommand::Stage2Menu: return stage(2);
    case TCommand::Stage3Menu: return stage(3);
    case TCommand::Stage4Menu: return stage(4);
    case TCommand::Stage5Menu: return stage(5);
    case TCommand::CopyPreviousStage: return Enabled(StageMenuStates(s.StageCount, s.CurrentStage).CopyPreviousEnabled);

    // These three look only at files on disk and ignore ResultsAvailable.
    case TCommand::CompInput: return Enabled(s.ProjectFileExists);
    case TCommand::CompKernel: return Enabled(s.RunNotesExist);
    case TCommand::CompOutput: return Enabled(s.OutputExists);
    case TCommand::CompLayers: return Enabled(s.ResultsAvailable);

    case TCommand::Comppy: return result(s.PYDrawable);
    case TCommand::CompDef: return result(s.DefDrawable);
    case TCommand::CompMom: return result(s.MomDrawable);
    case TCommand::CompShear: return result(s.ShearDrawable);
    case TCommand::CompSoil: return result(s.SoilDrawable);
    // The combined graph needs all three of its graphs drawable.
    case TCommand::DefMomShear: return result(s.DefDrawable && s.MomDrawable && s.ShearDrawable);
    case TCommand::CompLD: return result(s.LDDrawable);
    case TCommand::CompCombine: return Enabled(s.ResultsAvailable);

    // Commands not listed get a default-constructed item state.
    default: return {};
  }
}

TItemState SubmenuState(TSubmenu submenu, const TShellState& s) {
  switch (submenu) {
    case TSubmenu::SoilLayerDataMenu: return Visible(s.LongTermAnalysis);
    // Enabled only for the user-input option, and shown only under long-term analysis.
    case TSubmenu::DataLoading: return {s.EarthPressureOption == 1, false, s.LongTermAnalysis};
    case TSubmenu::OptionsKoutpt: return Enabled(s.AnalysisType != 0);
  }
  // Reached only by a value outside the enum's three members.
  return {};
}

void PrepareOptionsMenu(TProgramData& project) {
  // The marker is set here but never cleared when long-term analysis is off.
  if (project.LongTermAnalysis) project.LongTermMarker = kLongTermMarker;
  project.UserEarthPressure = project.EarthPressureOption == 1;
}

void PrepareEarthPressureMenu(TProgramData& project) {
  // Option 0 stands for none chosen. After this, the user-input flag is always true.
  if (project.EarthPressureOption == 0) project.EarthPressureOption = 1;
  project.UserEarthPressure = project.EarthPressureOption == 1;
}

}  // namespace app
