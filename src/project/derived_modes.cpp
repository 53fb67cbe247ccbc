/*
 * Computes the control line's modes from the project options without storing anything back.
 * CurrentModes writes a generated earth pressure as 2 for a project with more than one stage, and
 * as the Options choice otherwise.
 */
#include "project/derived_modes.h"

#include "project/program_data.h"

TDerivedModes DeriveModes(const TProgramData& project, int generatedMode) {
  TDerivedModes modes{project.EarthPressureMode, project.PYCurveMode, project.GenerateEarthPressure};
  // A user earth pressure always gives mode 1 and turns generation off.
  if (project.UserEarthPressure) {
    modes.EarthPressureMode = 1;
    modes.GenerateEarthPressure = 0;
  } else {
    // For example, GeneratePYCurves 0 with GenerateEarthPressure 0 gives 0; GenerateEarthPressure
    // 1 gives generatedMode whatever GeneratePYCurves is.
    modes.EarthPressureMode = project.GeneratePYCurves == 0 ? 0 : generatedMode;
    if (modes.GenerateEarthPressure == 1) modes.EarthPressureMode = generatedMode;
  }
  // Any other value of GeneratePYCurves keeps the mode.
  if (project.GeneratePYCurves == 1) modes.PYCurveMode = 2;
  // With no generated p-y curves, the mode is 1 only when external curves are applied.
  if (project.GeneratePYCurves == 0) modes.PYCurveMode = project.ApplyExternalPYCurves ? 1 : 0;
  return modes;
}

TDerivedModes CurrentModes(const TProgramData& project) {
  return DeriveModes(project, project.StageCount > 1 ? 2 : project.EarthPressureOption);
}
