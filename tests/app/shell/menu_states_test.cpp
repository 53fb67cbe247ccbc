// Which commands are enabled, checked and visible, for the project states a
// user meets.

#include "app/shell/menu_states.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "project/program_data.h"
#include "support/case_name.h"

using app::CommandInfo;
using app::CommandState;
using app::kCommandCount;
using app::PrepareEarthPressureMenu;
using app::PrepareOptionsMenu;
using app::SubmenuState;
using app::TCommand;
using app::TItemState;
using app::TShellState;
using app::TSubmenu;

namespace {

// One command and the state CommandState should give it after the case's Set has run. Commands a
// case does not list are not checked in that case.
struct Expect {
  TCommand Command;
  TItemState State;
};

// Name labels the generated test and every failure message. Set edits a new project's state.
// Expected lists only the commands this case is about.
struct Case {
  const char* Name;
  std::function<void(TShellState&)> Set;
  std::vector<Expect> Expected;
};

// gtest prints parameters through PrintTo when it is found by argument lookup. Printing just the
// label keeps std::function and the vector out of test output.
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

// The three flags are read in aggregate order as enabled, checked, visible, the order the failure
// message prints them. kOn is usable and unticked, kOff is greyed out, kChecked carries a tick,
// and kHidden is enabled but not shown.
constexpr TItemState kOn{true, false, true};
constexpr TItemState kOff{false, false, true};
constexpr TItemState kChecked{true, true, true};
constexpr TItemState kHidden{true, false, false};

// A new project's flags.
TShellState NewProjectState() {
  // Only these five fields come from a default TProgramData. Every other TShellState field keeps
  // its own default, which the cases then change.
  TShellState state;
  const TProgramData project;
  state.AnalysisType = project.AnalysisType;
  state.GenerateEarthPressure = project.GenerateEarthPressure;
  state.GeneratePYCurves = project.GeneratePYCurves;
  state.EarthPressureOption = project.EarthPressureOption;
  state.Units = project.Units;
  return state;
}

// Turns on results and all four drawable flags together, so a case can clear a single flag and see
// which commands depend on it.
void Results(TShellState& s) {
  s.ResultsAvailable = true;
  s.DefDrawable = s.MomDrawable = s.ShearDrawable = s.PYDrawable = true;
}

const std::vector<Case>& Cases() {
  using C = TCommand;
  // Built once on the first call. ValuesIn takes its rows when the suite is instantiated.
  static const std::vector<Case> cases = {
      {"a new project",
       [](TShellState&) {},
       {{C::DataTitle, kOn},
        {C::DataProp, kOn},
        {C::DataCSD, kOn},
        {C::DataAxLoads, kOn},
        {C::ShortTerm2, kHidden},
        {C::DistributedActiveEarthPressureMenu, kOff},
        {C::DataRebar, kOff},
        {C::DataBoundCond, kOff},
        {C::DataSoilLayer, kOff},
        {C::DataPYMod, kOff},
        {C::DataPYCurves, kOff},
        {C::DataSoilSpring, kOff},
        {C::DataEICurves, kOff},
        {C::EnglishUnits, kChecked},
        {C::SIUnits, kOn},
        {C::OptionsKPYOP, kChecked},
        {C::OptionsConcentrate, kOn},
        {C::OptionsTipRes, kOn},
        {C::OptionsLong, kOn},
        {C::OptionsStaged, kOn},
        {C::SpeedButton7, kOn},
        {C::CompInput, kOff},
        {C::CompLayers, kOff},
        {C::Comppy, kOff},
        {C::CompCombine, kOff},
        {C::Stage1Menu, {false, false, false}},
        {C::CopyPreviousStage, kOff},
        {C::CompRun, kOn},
        {C::SpeedButton6, kOn}}},
      {"no analysis type",
       [](TShellState& s) {
         // With AnalysisType 0, OptionsKPYOP keeps its tick but is greyed out, while
         // OptionsConcentrate stays enabled even though concentrated loads are applied.
         s.AnalysisType = 0;
         s.ApplyRestraints = s.ApplyConcentratedLoads = true;
       },
       {{C::DataProp, kOff},
        {C::DataSoilLayer, kOff},
        {C::DataBoundCond, kOff},
        {C::OptionsKPYOP, {false, true, true}},
        {C::OptionsTipRes, kOff},
        {C::OptionsConcentrate, kOn},
        {C::OptionsEICurves, kOff}}},
      {"nothing generated",
       [](TShellState& s) { s.GeneratePYCurves = 0; },
       {{C::DataCSD, kOff}, {C::DataAxLoads, kOff}, {C::OptionsKPYOP, kOn}}},
      {"every option on",
       [](TShellState& s) {
         // Every Apply flag is turned on, plus EarthPressureOption 1, which the expectations tie
         // to Userinput being ticked and the distributed active pressure menu being enabled.
         s.ApplyConcentratedLoads = s.ApplyRestraints = s.ApplyExternalPYCurves = s.ApplyLateralSprings = true;
         s.ApplyPYModifiers = s.ApplySurcharge = s.ApplyMEICurves = true;
         s.EarthPressureOption = 1;
       },
       {{C::DataRebar, kOn},
        {C::DataBoundCond, kOn},
        {C::DataSoilLayer, kOn},
        {C::DataPYMod, kOn},
        {C::DataPYCurves, kOn},
        {C::DataSoilSpring, kOn},
        {C::DataEICurves, kOn},
        {C::DistributedActiveEarthPressureMenu, kOn},
        {C::OptionsConcentrate, kChecked},
        {C::OptionsTipRes, kChecked},
        {C::OptionsPYCurves, kChecked},
        {C::OptionsLateralSpring, kChecked},
        {C::OptionsPYMod, kChecked},
        {C::OptionsSurcharge, kChecked},
        {C::OptionsEICurves, kChecked},
        {C::Userinput, kChecked},
        {C::Gentrape, kOn}}},
      {"SI units, trapezoidal pressure",
       [](TShellState& s) {
         // Units 2 moves the tick from EnglishUnits to SIUnits. EarthPressureOption 3 ticks
         // Gentrape and greys out the distributed pressure menu that option 1 enables.
         s.Units = 2;
         s.EarthPressureOption = 3;
       },
       {{C::EnglishUnits, kOn},
        {C::SIUnits, kChecked},
        {C::Gentrape, kChecked},
        {C::DistributedActiveEarthPressureMenu, kOff}}},
      {"long-term analysis",
       [](TShellState& s) { s.LongTermAnalysis = true; },
       {{C::DataAxLoads, {true, false, false}},
        {C::ShortTerm2, kOn},
        {C::LongTerm2, kOn},
        {C::ShortTerm1, kOn},
        {C::LongTerm1, kOn},
        {C::DistributedActiveEarthPressureMenu, {false, false, false}},
        {C::OptionsLong, kChecked},
        {C::OptionsStaged, kOff},
        {C::SpeedButton7, kOff}}},
      {"three stages, the second current",
       [](TShellState& s) {
         // Stage items above StageCount (here 4 and 5) are disabled and the current one is ticked.
         // Unlike a new project, CopyPreviousStage is enabled and OptionsLong is greyed out.
         s.StageCount = 3;
         s.CurrentStage = 2;
       },
       {{C::Stage1Menu, kOn},
        {C::Stage2Menu, kChecked},
        {C::Stage3Menu, kOn},
        {C::Stage4Menu, kOff},
        {C::Stage5Menu, kOff},
        {C::CopyPreviousStage, kOn},
        {C::OptionsLong, kOff},
        {C::OptionsStaged, kChecked}}},
      {"results with files",
       [](TShellState& s) {
         // Both files existing enables the input and output commands. CompSoil, CompLD and
         // CompKernel stay off even with full results.
         Results(s);
         s.ProjectFileExists = s.OutputExists = true;
       },
       {{C::Comppy, kOn},
        {C::CompDef, kOn},
        {C::DefMomShear, kOn},
        {C::CompSoil, kOff},
        {C::CompLD, kOff},
        {C::CompCombine, kOn},
        {C::CompLayers, kOn},
        {C::CompInput, kOn},
        {C::CompOutput, kOn},
        {C::CompKernel, kOff}}},
      {"results without shear",
       [](TShellState& s) {
         // Clearing only ShearDrawable disables both the shear graph and the combined
         // deflection-moment-shear graph, while deflection stays on.
         Results(s);
         s.ShearDrawable = false;
       },
       {{C::CompShear, kOff}, {C::DefMomShear, kOff}, {C::CompDef, kOn}}},
      {"drawable graphs without results",
       [](TShellState& s) {
         // The drawable flags alone are not enough: with ResultsAvailable false, every graph
         // command is greyed out.
         Results(s);
         s.ResultsAvailable = false;
       },
       {{C::CompDef, kOff}, {C::DefMomShear, kOff}, {C::CompCombine, kOff}, {C::CompLayers, kOff}}},
  };
  return cases;
}

// Each Case row becomes its own test under the States prefix.
class ProjectMenuStates : public testing::TestWithParam<Case> {};

TEST_P(ProjectMenuStates, FollowTheProject) {
  const Case& c = GetParam();
  // Each row starts from a fresh new-project state, so one case's Set never carries into another.
  TShellState state = NewProjectState();
  c.Set(state);
  for (const Expect& e : c.Expected) {
    // The state comes from the command and the shell state alone. The message spells out all three
    // flags so a failure shows which one differs.
    const TItemState got = CommandState(e.Command, state);
    EXPECT_EQ(got, e.State) << c.Name << ": " << CommandInfo(e.Command).Name << " enabled " << got.Enabled
                            << " checked " << got.Checked << " visible " << got.Visible;
  }
}

// gtest accepts only letters, digits and underscores in parameter names, so the readable label is
// passed through CaseName.
INSTANTIATE_TEST_SUITE_P(States, ProjectMenuStates, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& row) { return testsupport::CaseName(row.param.Name); });

// In a new project both submenus are hidden. Long-term analysis with EarthPressureOption 1 shows
// them, and an AnalysisType of 0 greys out OptionsKoutpt.
TEST(MenuStates, SubmenusFollowLongTermAnalysisAndTheAnalysisType) {
  TShellState state = NewProjectState();
  EXPECT_FALSE(SubmenuState(TSubmenu::SoilLayerDataMenu, state).Visible);
  EXPECT_FALSE(SubmenuState(TSubmenu::DataLoading, state).Visible);
  state.LongTermAnalysis = true;
  state.EarthPressureOption = 1;
  EXPECT_TRUE(SubmenuState(TSubmenu::SoilLayerDataMenu, state).Visible);
  EXPECT_EQ(SubmenuState(TSubmenu::DataLoading, state), kOn);
  state.AnalysisType = 0;
  EXPECT_EQ(SubmenuState(TSubmenu::OptionsKoutpt, state), kOff);
}

// Walks every value from 0 to kCommandCount - 1 as a TCommand. After sorting, any duplicate name
// sits next to its twin, so adjacent_find returns end only when all names differ.
TEST(MenuStates, CommandsAreNamedOnce) {
  std::vector<std::string> names;
  for (int i = 0; i < kCommandCount; ++i) names.emplace_back(CommandInfo(static_cast<TCommand>(i)).Name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// PrepareOptionsMenu writes back into the project. LongTermMarker becomes 9 once long-term
// analysis is on and stays 9 after it is turned off. UserEarthPressure follows whether
// EarthPressureOption is 1.
TEST(MenuStates, TheOptionsMenuSetsTheLongTermMarkerAndTheUserPressureFlag) {
  TProgramData project;
  project.EarthPressureOption = 1;
  PrepareOptionsMenu(project);
  EXPECT_EQ(project.LongTermMarker, 0);
  EXPECT_TRUE(project.UserEarthPressure);
  project.LongTermAnalysis = true;
  project.EarthPressureOption = 2;
  PrepareOptionsMenu(project);
  EXPECT_EQ(project.LongTermMarker, 9);
  EXPECT_FALSE(project.UserEarthPressure);
  project.LongTermAnalysis = false;
  PrepareOptionsMenu(project);
  EXPECT_EQ(project.LongTermMarker, 9);  // never reset here

  // PrepareEarthPressureMenu replaces an option of 0 with 1 and sets the user pressure flag to
  // match.
  project.EarthPressureOption = 0;
  PrepareEarthPressureMenu(project);
  EXPECT_EQ(project.EarthPressureOption, 1);
  EXPECT_TRUE(project.UserEarthPressure);
}

}  // namespace
