#include "app/shell/commands.h"

#include <array>

#include "platform/errors.h"

namespace app {
namespace {

using G = TCommandGroup;
using K = TStandardKey;

// Indexed by TCommand; the order is checked below.
constexpr std::array<TCommandInfo, kCommandCount> kCommands{{
    {"FileNew", "&New", "New Data File", true, false, G::None, 0, K::New, "document-new"},
    {"FileOpen", "&Open...", "Open Data File", true, false, G::None, 0, K::Open, "document-open"},
    {"FileSave", "&Save", "Save Data File", true, false, G::None, 0, K::Save, "document-save"},
    {"FileSaveAs", "Save &As...", "", true, false, G::None, 0, K::None, ""},
    {"FileExit", "E&xit", "", true, false, G::None, 0, K::Quit, ""},

    {"DataTitle", "&Title", "", true, false, G::None, 0, K::None, ""},
    {"DataProp", "Wall &Properties", "", true, false, G::None, 0, K::None, ""},
    {"DataCSD", "&Wall Configuration", "", true, false, G::None, 0, K::None, ""},
    {"DataAxLoads", "&Soil Layer Data", "", true, false, G::None, 0, K::None, ""},
    {"ShortTerm2", "Short-Term", "", true, false, G::None, 0, K::None, ""},
    {"LongTerm2", "Long-Term", "", true, false, G::None, 0, K::None, ""},
    {"DistributedActiveEarthPressureMenu", "&Distributed Active Earth Pressure", "", true, false, G::None, 0, K::None,
     ""},
    {"ShortTerm1", "Short-Term", "", true, false, G::None, 0, K::None, ""},
    {"LongTerm1", "Long-Term", "", true, false, G::None, 0, K::None, ""},
    {"DataRebar", "&Additional Surcharge", "", true, false, G::None, 0, K::None, ""},
    {"DataBoundCond", "&Concentrated Loads on the Wall", "", true, false, G::None, 0, K::None, ""},
    {"DataSoilLayer", "&Boundary Condition on Deflection or Slope", "", true, false, G::None, 0, K::None, ""},
    {"DataPYMod", "Modification &Factors for p-y Curves", "", true, false, G::None, 0, K::None, ""},
    {"DataPYCurves", "Sets of &External p-y Curves", "", true, false, G::None, 0, K::None, ""},
    {"DataSoilSpring", "&Lateral Spring and Rotational Restraints", "", true, false, G::None, 0, K::None, ""},
    {"DataEICurves", "Sets of Moment vs EI Curves", "", true, false, G::None, 0, K::None, ""},

    {"EnglishUnits", "&English Units (lbs, in)", "", true, true, G::Units, 1, K::None, ""},
    {"SIUnits", "&SI Units (kN, m)", "", true, true, G::Units, 2, K::None, ""},
    {"FLUnits", "&Other Units (F, L)", "", true, true, G::Units, 3, K::None, ""},
    {"Userinput", "User-input earth pressure", "", true, true, G::EarthPressure, 1, K::None, ""},
    {"Gentriangular", "Generate triangula-distribution earth pressure", "", true, true, G::EarthPressure, 2, K::None,
     ""},
    {"Gentrape", "Generate trapezoidal-distrubution pressure for anchored walls", "", true, true, G::EarthPressure, 3,
     K::None, ""},
    {"OptionsKPYOP", "Generate &p-y Curves", "", true, true, G::None, 0, K::None, ""},
    {"OptionsConcentrate", "Apply &Concentrated Loads", "", true, true, G::None, 0, K::None, ""},
    {"OptionsTipRes", "Apply &Restraints on Deflection or Slope", "", true, true, G::None, 0, K::None, ""},
    {"OptionsPYCurves", "Apply &Externally-Specified p-y Curves", "", true, true, G::None, 0, K::None, ""},
    {"OptionsLateralSpring", "Apply &Lateral Spring and Rotation Spring", "", true, true, G::None, 0, K::None, ""},
    {"OptionsPYMod", "Apply p-y &Modification Factors Externally", "", true, true, G::None, 0, K::None, ""},
    {"OptionsSurcharge", "Apply Additional Surcharge Loads", "", true, true, G::None, 0, K::None, ""},
    {"OptionsEICurves", "Apply Nonlinear Moment vs EI Curves", "", true, true, G::None, 0, K::None, ""},
    {"OptionsLong", "Conduct Short-Term and Long-Term &Analyses", "", true, true, G::None, 0, K::None, ""},
    {"OptionsStaged", "Conduct &Staged-Construction Analysis", "", true, true, G::None, 0, K::None, ""},
    {"OptionofTexeEditor1", "&Option of Text Editor...", "", true, false, G::None, 0, K::None, ""},

    {"Stage1Menu", "Stage &1", "Stage Const. 1", true, true, G::Stages, 1, K::None, ""},
    {"Stage2Menu", "Stage &2", "Stage Const. 2", true, true, G::Stages, 2, K::None, ""},
    {"Stage3Menu", "Stage &3", "Stage Const. 3", true, true, G::Stages, 3, K::None, ""},
    {"Stage4Menu", "Stage &4", "Stage Const. 4", true, true, G::Stages, 4, K::None, ""},
    {"Stage5Menu", "Stage &5", "Stage Const. 5", true, true, G::Stages, 5, K::None, ""},
    {"CopyPreviousStage", "Copy &Previous Stage", "", true, false, G::None, 0, K::None, ""},

    {"CompRun", "&Run Analysis", "Run Analysis", true, false, G::None, 0, K::None, "system-run"},
    {"CompInput", "Edit I&nput Text", "", true, false, G::None, 0, K::None, ""},
    {"CompKernel", "Edit &Processor-Run Notes", "", true, false, G::None, 0, K::None, ""},
    {"CompOutput", "Edit &Output Text", "View Output File", true, false, G::None, 0, K::None, "text-x-generic"},
    {"CompLayers", "&View Wall Geometry", "", true, false, G::None, 0, K::None, ""},

    {"Comppy", "p-&y Curves", "View p-y Curves", false, false, G::None, 0, K::None, ""},
    {"CompDef", "&Deflection vs Depth", "Deflection Diagram", false, false, G::None, 0, K::None, ""},
    {"CompMom", "&Moment vs Depth", "Moment Diagram", false, false, G::None, 0, K::None, ""},
    {"CompShear", "&Shear vs Depth", "LShear Diagram", false, false, G::None, 0, K::None, ""},
    {"CompSoil", "&Reaction vs Depth", "Soil-Reaction Diagram", false, false, G::None, 0, K::None, ""},
    {"DefMomShear", "&Deflection, Moment and Shear", "Soil-Reaction Diagram", false, false, G::None, 0, K::None, ""},
    {"CompLD", "Earth &Pressure Distribution", "Pressure Diagram", false, false, G::None, 0, K::None, ""},
    {"CompCombine", "Earth Pressure Combined", "", false, false, G::None, 0, K::None, ""},

    {"WindowCascade", "&Cascade", "", false, false, G::None, 0, K::None, ""},
    {"WindowArrange", "&Arrange Icons", "", false, false, G::None, 0, K::None, ""},

    {"HelpContents", "&Contents", "", false, false, G::None, 0, K::None, ""},
    {"UserssManual1", "&User's Manual", "", false, false, G::None, 0, K::None, ""},
    {"Tec1", "&Technical Manual", "", false, false, G::None, 0, K::None, ""},
    {"HelpAbout", "&About...", "", false, false, G::None, 0, K::None, ""},
    {"CheckforUpdates1", "Check for &Updates", "", false, false, G::None, 0, K::None, ""},

    {"SpeedButton7", "Stage Construction Option", "Stage Construction Option", true, false, G::None, 0, K::None, ""},
    {"SpeedButton6", "View Soil Profile", "View Soil Profile", true, false, G::None, 0, K::None, ""},
}};

static_assert(kCommands[static_cast<int>(TCommand::FileExit)].Name == "FileExit");
static_assert(kCommands[static_cast<int>(TCommand::DataEICurves)].Name == "DataEICurves");
static_assert(kCommands[static_cast<int>(TCommand::OptionofTexeEditor1)].Name == "OptionofTexeEditor1");
static_assert(kCommands[static_cast<int>(TCommand::CopyPreviousStage)].Name == "CopyPreviousStage");
static_assert(kCommands[static_cast<int>(TCommand::CompLayers)].Name == "CompLayers");
static_assert(kCommands[static_cast<int>(TCommand::CompCombine)].Name == "CompCombine");
static_assert(kCommands[static_cast<int>(TCommand::CheckforUpdates1)].Name == "CheckforUpdates1");
static_assert(kCommands[static_cast<int>(TCommand::SpeedButton6)].Name == "SpeedButton6");

}  // namespace

const TCommandInfo& CommandInfo(TCommand command) { return kCommands[static_cast<std::size_t>(command)]; }

TCommand StageCommand(int stage) {
  if (stage < 1 || stage > 5) throw EAssertionFailed("No stage " + std::to_string(stage));
  return static_cast<TCommand>(static_cast<int>(TCommand::Stage1Menu) + stage - 1);
}

}  // namespace app
