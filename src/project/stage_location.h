#pragma once
// Where the stage files of a staged project live, and the lock that keeps
// them this program's while the project is open: a second program (or a
// second window on a shared folder) that opened the project too would split
// it again and throw away the stage edits made here.
//
// The stage files live beside the project data file, or, when its folder
// cannot be written (a colleague's project on a read-only share), in the
// user's work folder; Save then asks for a new name.

#include <memory>
#include <string>

namespace platform {
class TFileLock;
}

// The lock file beside the stage files named after baseName.
std::string StageLockName(const std::string& baseName);

// Raises EInOutError naming the project when another holder has the stage
// files of fileName; the current project's own do not count.
void CheckStageFilesFree(const std::string& fileName);

// Makes the current project the holder of its stage files, choosing where
// they live. Raises EInOutError when another holder has them, or when the
// lock cannot be made; the project is then as it was. A project that holds
// its stage files already keeps them.
void HoldStageFiles();

// The current project no longer has stage files to hold.
void ReleaseStageFiles();

// The lock of the stage files beside newName for a Save As that moves the
// current project's stage files there; null when the project holds them
// already. Raises EInOutError when newName's folder cannot be written or
// another holder has them.
std::unique_ptr<platform::TFileLock> HoldStageFilesOf(const std::string& newName);
