#pragma once
// The folder the engine library is loaded from and "names.dat" written in.

#include <string>

namespace app {

// The executable's own folder unless one was set.
std::string ProgramFolder();
// Empty: the executable's own folder again.
void SetProgramFolder(const std::string& folder);

}  // namespace app
