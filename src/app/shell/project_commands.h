#pragma once
// What the Data and Options commands do to the project: which table a Data
// item opens, the on/off options, the generated p-y curves, the
// earth-pressure choice, the short-/long-term switch and the units. Each
// Options change is the user's: it marks the project modified and every
// open window shows it.

#include "app/shell/commands.h"

class TGridTable;
class TProgramData;

namespace app {

// The table a Data item shows, or nullptr when the item shows none now
// (the plain Soil Layer Data item while long-term analysis is on, say).
TGridTable* DataMenuTable(TCommand command, const TProgramData& project);

// True for the seven on/off options of the Options menu.
bool IsOptionToggle(TCommand command);
// Inverts the option's flag; an option switched off closes its table's
// window (and its sub-tables'), keeping the rows.
void ToggleOption(TCommand command, TProgramData& project);

// Brought into 0..1 first, then flipped.
void ToggleGeneratePYCurves(TProgramData& project);

// tag 1 user input, 2 triangular, 3 trapezoidal. The choice already made
// changes nothing.
void SelectEarthPressure(TProgramData& project, int tag);

void ToggleLongTermAnalysis(TProgramData& project);

// tag 1 English, 2 SI, 3 generic, for every stage of the project. The
// system already in use changes nothing, though the tables and the open
// windows still take it.
void SelectUnits(int tag);

}  // namespace app
