#pragma once
// Which commands are enabled, checked and visible: plain functions of the
// project's flags, the results flag and the files present. The menus apply
// them as they drop down; the toolbar whenever the state may have changed.

#include <string>

#include "app/shell/commands.h"
#include "common/unit_system.h"

class TGraphPlot;
class TProgramData;

namespace app {

struct TMainGraphs;

struct TShellState {
  // The project's flags.
  int AnalysisType = 1;
  int GenerateEarthPressure = 0;
  int GeneratePYCurves = 1;
  int EarthPressureOption = 0;
  int Units = kEnglishUnits;
  int StageCount = 1;
  int CurrentStage = 1;
  bool LongTermAnalysis = false;
  bool ApplyConcentratedLoads = false;
  bool ApplyRestraints = false;
  bool ApplyExternalPYCurves = false;
  bool ApplyLateralSprings = false;
  bool ApplyPYModifiers = false;
  bool ApplySurcharge = false;
  bool ApplyMEICurves = false;
  // The last plot-data read succeeded and its file is still there.
  bool ResultsAvailable = false;
  // Files named like the project.
  bool ProjectFileExists = false;  // the project data file
  bool RunNotesExist = false;      // ".kv4r"
  bool OutputExists = false;       // ".kv4o"
  // Graphs with at least one curve of more than one point.
  bool PYDrawable = false;
  bool DefDrawable = false;
  bool MomDrawable = false;
  bool ShearDrawable = false;
  bool SoilDrawable = false;
  bool LDDrawable = false;
};

// The state of the project as it stands, its files looked up on disk.
TShellState ShellStateOf(const TProgramData& project, bool resultsLoaded, TMainGraphs& graphs);

// At least one curve of more than one point.
bool IsDrawable(const TGraphPlot& graph);

using platform::TItemState;

TItemState CommandState(TCommand command, const TShellState& state);

// The sub-menus with a state of their own.
enum class TSubmenu { SoilLayerDataMenu, DataLoading, OptionsKoutpt };
TItemState SubmenuState(TSubmenu submenu, const TShellState& state);

// What the Options menu changes in the project as it drops down: the
// long-term marker once long-term analysis is on, and the user-input
// earth-pressure flag from the chosen option.
void PrepareOptionsMenu(TProgramData& project);
// The same for its earth-pressure sub-menu: no option chosen yet becomes
// the user's input.
void PrepareEarthPressureMenu(TProgramData& project);

}  // namespace app
