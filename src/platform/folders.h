#pragma once
// Folders the program writes to besides the user's own.

#include <string>

namespace platform {

// 0 when new files can be made in folder (the user may write there and its
// file system takes writes), else the system's reason (an errno value).
int FolderWriteRefusal(const std::string& folder);

// The check above; tests replace it to stand for a read-only folder, which
// the super-user meets only on a read-only file system.
using TFolderCheck = int (*)(const std::string& folder);
TFolderCheck& FolderCheck();

// The program's folder for working files of the user's own: "Talvik/KORVEN"
// in $XDG_DATA_HOME, or in ~/.local/share. It may not exist yet.
std::string UserWorkFolder();

}  // namespace platform
