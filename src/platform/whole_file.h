#pragma once
// Whole files as bytes, and the errors of files that cannot be read or
// written. Each error names the file as a message shows it (converted from
// the file system's encoding).

#include <string>

#include "platform/errors.h"

// A file that cannot be opened or read at all, as against one whose
// content is wrong.
KORVEN_EXCEPTION(EFileReadError, EInOutError);

namespace platform {

// Every byte of the file. Raises EFileReadError "The file <name> cannot be
// read:", a CR and the system's reason; for anything but a regular file
// (a FIFO, a device) the reason is "Not a regular file".
std::string ReadWholeFile(const std::string& fileName);

// "The file <name> cannot be written.", a CR and the system's reason for
// error (an errno value).
EInOutError FileWriteError(const std::string& fileName, int error);

}  // namespace platform
