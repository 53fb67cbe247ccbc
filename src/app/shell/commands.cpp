/*
 * Defines one command row per TCommand, stored in enum order so that a command's value is its
 * index. CommandInfo looks rows up by that index, CommandTable hands out the whole array, and
 * StageCommand turns a stage number into one of the five consecutive stage commands. Only FileNew,
 * FileOpen, FileSave and FileExit carry a standard key. Only FileNew, FileOpen, FileSave, CompRun
 * and CompOutput name an icon.
 */
#include "app/shell/commands.h"

#include <array>

#include "platform/errors.h"

namespace app {
namespace {

using G = TCommandGroup;
using K = platform::TStandardKey;
using C = TCommand;

// Indexed by TCommand.
constexpr std::array<TCommandInfo, kCommandCount> kCommands{{
    {C::FileNew, "FileNew", "&New", "New Data File", true, false, G::None, 0, K::New, "document-new"},
    {C::FileOpen, "FileOpen", "&Open...", "Open Data File", true, false, G::None, 0, K::Open, "document-open"},
    {C::FileSave, "FileSave", "&Save", "Save Data File", true, false, G::None, 0, K::Save, "document-save"},
    {C::FileSaveAs, "FileSaveAs", "Save &As...", "", true, false, G::None, 0, K::None, ""},
    {C::FileExit, "FileExit", "E&xit", "", true, false, G::None, 0, K::Quit, ""},

    {C::DataTitle, "DataTitle", "&Title", "", true, false, G::None, 0, K::None, ""},
    {C::DataProp, "DataProp", "Wall &Properties", "", true, false, G::None, 0, K::None, ""},
    {C::DataCSD, "DataCSD", "&Wall Configuration", "", true, false, G::None, 0, K::None, ""},
    {C::DataAxLoads, "DataAxLoads", "&Soil Layer Data", "", true, false, G::None, 0, K::None, ""},
    {C::ShortTerm2, "ShortTerm2", "Short-Term", "", true, false, G::None, 0, K::None, ""},
    {C::LongTerm2, "LongTerm2", "Long-Term", "", true, false, G::None, 0, K::None, ""},
    {C::DistributedActiveEarthPressureMenu, "DistributedActiveEarthPressureMenu", "&Distributed Active Earth Pressure",
     "", true, false, G::None, 0, K::None, ""},
    {C::ShortTerm1, "ShortTerm1", "Short-Term", "", true, false, G::None, 0, K::None, ""},
    {C::LongTerm1, "LongTerm1", "Long-Term", "", true, false, G::None, 0, K::None, ""},
    {C::DataRebar, "DataRebar", "&Additional Surcharge", "", true, false, G::None, 0, K::None, ""},
    {C::DataBoundCond, "DataBoundCond", "&Concentrated Loads on the Wall", "", true, false, G::None, 0, K::None, ""},
    {C::DataSoilLayer, "DataSoilLayer", "&Boundary Condition on Deflection or Slope", "", true, false, G::None, 0,
     K::None, ""},
    {C::DataPYMod, "DataPYMod", "Modification &Factors for p-y Curves", "", true, false, G::None, 0, K::None, ""},
    {C::DataPYCurves, "DataPYCurves", "Sets of &External p-y Curves", "", true, false, G::None, 0, K::None, ""},
    {C::DataSoilSpring, "DataSoilSpring", "&Lateral Spring and Rotational Restraints", "", true, false, G::None, 0,
     K::None, ""},
    {C::DataEICurves, "DataEICurves", "Sets of Moment vs EI Curves", "", true, false, G::None, 0, K::None, ""},

    {C::EnglishUnits, "EnglishUnits", "&English Units (lbs, in)", "", true, true, G::Units, 1, K::None, ""},
    {C::SIUnits, "SIUnits", "&SI Units (kN, m)", "", true, true, G::Units, 2, K::None, ""},
    {C::FLUnits, "FLUnits", "&Other Units (F, L)", "", true, true, G::Units, 3, K::None, ""},
    {C::Userinput, "Userinput", "User-input earth pressure", "", true, true, G::EarthPressure, 1, K::None, ""},
    {C::Gentriangular, "Gentriangular", "Generate triangula-distribution earth pressure", "", true, true,
     G::EarthPressure, 2, K::None, ""},
    {C::Gentrape, "Gentrape", "Generate trapezoidal-distrubution pressure for anchored walls", "", true, true,
     G::EarthPressure, 3, K::None, ""},
    {C::OptionsKPYOP, "OptionsKPYOP", "Generate &p-y Curves", "", true, true, G::None, 0, K::None, ""},
    {C::OptionsConcentrate, "OptionsConcentrate", "Apply &Concentrated Loads", "", true, true, G::None, 0, K::None, ""},
    {C::OptionsTipRes, "OptionsTipRes", "Apply &Restraints on Deflection or Slope", "", true, true, G::None, 0, K::None,
     ""},
    {C::OptionsPYCurves, "OptionsPYCurves", "Apply &Externally-Specified p-y Curves", "", true, true, G::None, 0,
     K::None, ""},
    {C::OptionsLateralSpring, "OptionsLateralSpring", "Apply &Lateral Spring and Rotation Spring", "", true, true,
     G::None, 0, K::None, ""},
    {C::OptionsPYMod, "OptionsPYMod", "Apply p-y &Modification Factors Externally", "", true, true, G::None, 0, K::None,
     ""},
    {C::OptionsSurcharge, "OptionsSurcharge", "Apply Additional Surcharge Loads", "", true, true, G::None, 0, K::None,
     ""},
    {C::OptionsEICurves, "OptionsEICurves", "Apply Nonlinear Moment vs EI Curves", "", true, true, G::None, 0, K::None,
     ""},
    {C::OptionsLong, "OptionsLong", "Conduct Short-Term and Long-Term &Analyses", "", true, true, G::None, 0, K::None,
     ""},
    {C::OptionsStaged, "OptionsStaged", "Conduct &Staged-Construction Analysis", "", true, true, G::None, 0, K::None,
     ""},
    {C::OptionofTexeEditor1, "OptionofTexeEditor1", "&Option of Text Editor...", "", true, false, G::None, 0, K::None,
     ""},

    {C::Stage1Menu, "Stage1Menu", "Stage &1", "Stage Const. 1", true, true, G::Stages, 1, K::None, ""},
    {C::Stage2Menu, "Stage2Menu", "Stage &2", "Stage Const. 2", true, true, G::Stages, 2, K::None, ""},
    {C::Stage3Menu, "Stage3Menu", "Stage &3", "Stage Const. 3", true, true, G::Stages, 3, K::None, ""},
    {C::Stage4Menu, "Stage4Menu", "Stage &4", "Stage Const. 4", true, true, G::Stages, 4, K::None, ""},
    {C::Stage5Menu, "Stage5Menu", "Stage &5", "Stage Const. 5", true, true, G::Stages, 5, K::None, ""},
    {C::CopyPreviousStage, "CopyPreviousStage", "Copy &Previous Stage", "", true, false, G::None, 0, K::None, ""},

    {C::CompRun, "CompRun", "&Run Analysis", "Run Analysis", true, false, G::None, 0, K::None, "system-run"},
    {C::CompInput, "CompInput", "Edit I&nput Text", "", true, false, G::None, 0, K::None, ""},
    {C::CompKernel, "CompKernel", "Edit &Processor-Run Notes", "", true, false, G::None, 0, K::None, ""},
    {C::CompOutput, "CompOutput", "Edit &Output Text", "View Output File", true, false, G::None, 0, K::None,
     "text-x-generic"},
    {C::CompLayers, "CompLayers", "&View Wall Geometry", "", true, false, G::None, 0, K::None, ""},

    {C::Comppy, "Comppy", "p-&y Curves", "View p-y Curves", false, false, G::None, 0, K::None, ""},
    {C::CompDef, "CompDef", "&Deflection vs Depth", "Deflection Diagram", false, false, G::None, 0, K::None, ""},
    {C::CompMom, "CompMom", "&Moment vs Depth", "Moment Diagram", false, false, G::None, 0, K::None, ""},
    {C::CompShear, "CompShear", "&Shear vs Depth", "LShear Diagram", false, false, G::None, 0, K::None, ""},
    {C::CompSoil, "CompSoil", "&Reaction vs Depth", "Soil-Reaction Diagram", false, false, G::None, 0, K::None, ""},
    {C::DefMomShear, "DefMomShear", "&Deflection, Moment and Shear", "Soil-Reaction Diagram", false, false, G::None, 0,
     K::None, ""},
    {C::CompLD, "CompLD", "Earth &Pressure Distribution", "Pressure Diagram", false, false, G::None, 0, K::None, ""},
    {C::CompCombine, "CompCombine", "Earth Pressure Combined", "", false, false, G::None, 0, K::None, ""},

    {C::WindowCascade, "WindowCascade", "&Cascade", "", false, false, G::None, 0, K::None, ""},
    {C::WindowArrange, "WindowArrange", "&Arrange Icons", "", false, false, G::None, 0, K::None, ""},

    {C::HelpContents, "HelpContents", "&Contents", "", false, false, G::None, 0, K::None, ""},
    {C::UserssManual1, "UserssManual1", "&User's Manual", "", false, false, G::None, 0, K::None, ""},
    {C::Tec1, "Tec1", "&Technical Manual", "", false, false, G::None, 0, K::None, ""},
    {C::HelpAbout, "HelpAbout", "&About...", "", false, false, G::None, 0, K::None, ""},
    {C::CheckforUpdates1, "CheckforUpdates1", "Check for &Updates", "", false, false, G::None, 0, K::None, ""},

    {C::SpeedButton7, "SpeedButton7", "Stage Construction Option", "Stage Construction Option", true, false, G::None, 0,
     K::None, ""},
    {C::SpeedButton6, "SpeedButton6", "View Soil Profile", "View Soil Profile", true, false, G::None, 0, K::None, ""},
}};
// CommandInfo depends on row i holding command i, and this check runs on the table at compile
// time. The first flag of a row is true for every File, Data, Options, Stage and Computation row
// and for both toolbar buttons, and false for the Graphics, Window and Help rows. The second flag
// is true for every row in a radio group and for the Options rows, except the text-editor item.
static_assert(platform::InCommandOrder(kCommands), "a row out of place or missing");

}  // namespace

// The whole table in enum order, one row per command.
const std::array<TCommandInfo, kCommandCount>& CommandTable() { return kCommands; }

// The row's index is the command's enum value, so for example FileOpen gives row 1.
const TCommandInfo& CommandInfo(TCommand command) { return kCommands[static_cast<std::size_t>(command)]; }

// Maps stage 1 to 5 onto the stage commands. Their tags in the Stages group are 1 to 5 too, so
// stage n matches the tag of the command it returns.
TCommand StageCommand(int stage) {
  // Stage numbers outside 1 to 5 throw, with a message that names the number given.
  if (stage < 1 || stage > 5) throw EAssertionFailed("No stage " + std::to_string(stage));
  // Relies on Stage1Menu through Stage5Menu being consecutive in TCommand; for example, stage 3
  // gives Stage1Menu plus 2, which is Stage3Menu.
  return static_cast<TCommand>(static_cast<int>(TCommand::Stage1Menu) + stage - 1);
}

}  // namespace app
