#pragma once
// The Computation menu's "Run Analysis": the analysis run on the main
// window, with the engine library taken from the program folder.

#include <string>

namespace app {

class TMainForm;

// The folder the engine library is loaded from and "names.dat" written in:
// the executable's own folder unless one was set.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);

// Puts "&Run Analysis", always enabled, at the top of the Computation menu.
void AddRunAnalysisItem(TMainForm& form);

// The whole run; a failure is shown, never thrown.
void CompRunClick(TMainForm& form);

}  // namespace app
