#pragma once
// Every command of the main window, each named after its menu item or
// toolbar button, with what the action layer needs to make its one action:
// caption, toolbar hint, shortcut, icon, and whether it acts on the project
// (then the active child commits its edits first).

#include <array>

#include "platform/command_table.h"

namespace app {

// clang-format off
enum class TCommand {
  // File
  FileNew, FileOpen, FileSave, FileSaveAs, FileExit,
  // Data
  DataTitle, DataProp, DataCSD, DataAxLoads, ShortTerm2, LongTerm2, DistributedActiveEarthPressureMenu,
  ShortTerm1, LongTerm1, DataRebar, DataBoundCond, DataSoilLayer, DataPYMod, DataPYCurves, DataSoilSpring,
  DataEICurves,
  // Options
  EnglishUnits, SIUnits, FLUnits, Userinput, Gentriangular, Gentrape, OptionsKPYOP, OptionsConcentrate,
  OptionsTipRes, OptionsPYCurves, OptionsLateralSpring, OptionsPYMod, OptionsSurcharge, OptionsEICurves,
  OptionsLong, OptionsStaged, OptionofTexeEditor1,
  // Stage Construction (and the stage buttons)
  Stage1Menu, Stage2Menu, Stage3Menu, Stage4Menu, Stage5Menu, CopyPreviousStage,
  // Computation
  CompRun, CompInput, CompKernel, CompOutput, CompLayers,
  // Graphics
  Comppy, CompDef, CompMom, CompShear, CompSoil, DefMomShear, CompLD, CompCombine,
  // Window
  WindowCascade, WindowArrange,
  // Help
  HelpContents, UserssManual1, Tec1, HelpAbout, CheckforUpdates1,
  // Toolbar buttons that differ from every menu item
  SpeedButton7, SpeedButton6,
};
// clang-format on

inline constexpr int kCommandCount = static_cast<int>(TCommand::SpeedButton6) + 1;

// Radio groups: one item of a group is checked at a time. None first: it
// stands for no group.
enum class TCommandGroup { None, Units, EarthPressure, Stages };

// Hint: the toolbar tooltip, empty when not on the toolbar. Commits: the
// command acts on the project. Tag: units system, earth-pressure option or
// stage.
using TCommandInfo = platform::TCommandRow<TCommand, TCommandGroup>;

const std::array<TCommandInfo, kCommandCount>& CommandTable();
const TCommandInfo& CommandInfo(TCommand command);

// The stage command of stage 1..5.
TCommand StageCommand(int stage);

}  // namespace app
