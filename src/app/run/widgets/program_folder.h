#pragma once
// The folder the engine library is loaded from and "names.dat" written in.

#include <QString>
#include <string>

namespace app {

// The executable's own folder unless one was set, as the file system names
// it.
std::string ProgramFolder();
// Empty: the executable's own folder again.
void SetProgramFolder(const QString& folder);

}  // namespace app
