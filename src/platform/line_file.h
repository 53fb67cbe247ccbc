#pragma once
// Whole text files as lines. Reading accepts CR LF, CR and LF; writing ends
// every line with CR LF and replaces the target only once the new text is
// completely on disk.

#include <string>
#include <vector>

namespace platform {

// Raises EInOutError when the file cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path);
// The lines of a file's bytes, as ReadTextLines finds them.
std::vector<std::string> SplitTextLines(const std::string& bytes);

// The bytes of lines: each ended by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

// Through the atomic writer: on failure the target is left as it was and
// EInOutError raised.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace platform
