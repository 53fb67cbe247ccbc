#pragma once
// Writes a whole file so that it holds either its old bytes or all the new
// ones, never a part: the bytes go to a temporary file in the target's
// folder, are flushed to disk and then renamed over the target.
//
// The file keeps its permission bits. When the path is a symbolic link (or
// a chain of them) the link stays and the file it leads to is replaced.

#include <string>
#include <string_view>

namespace platform {

// On any failure raises EInOutError "The file <path> cannot be written.";
// the old file is then as it was and the temporary file is gone.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace platform
