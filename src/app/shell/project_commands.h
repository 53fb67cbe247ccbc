#pragma once
// What the Data and Options commands do to the project: which table a Data
// item opens, the on/off options, the generated p-y curves, the
// earth-pressure choice and the short-/long-term switch.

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
// window (and its sub-tables'), keeping the rows. Marks nothing modified.
void ToggleOption(TCommand command, TProgramData& project);

// Brought into 0..1 first, then flipped.
void ToggleGeneratePYCurves(TProgramData& project);

// tag 1 user input, 2 triangular, 3 trapezoidal.
void SelectEarthPressure(TProgramData& project, int tag);

void ToggleLongTermAnalysis(TProgramData& project);

}  // namespace app
