#pragma once
// The earth-pressure and p-y modes of the control line, derived from the
// options as the writer derives them when it saves. Anything that must know
// them before a save (the wall profile view) asks here and changes nothing.

class TProgramData;

struct TDerivedModes {
  int EarthPressureMode = 0;  // 0 none, 1 user, 2 triangular, 3 trapezoidal
  int PYCurveMode = 0;        // 0 none, 1 external only, 2 generated
  int GenerateEarthPressure = 0;
};

// generatedMode: what a generated earth pressure is written as (the
// Options choice in a project data file, 2 in a long-term block and a stage
// file).
TDerivedModes DeriveModes(const TProgramData& project, int generatedMode);

// The modes the current stage is written with: in its stage file for a
// staged project, in the project data file's first part otherwise.
TDerivedModes CurrentModes(const TProgramData& project);
