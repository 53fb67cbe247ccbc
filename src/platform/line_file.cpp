/*
 * Splits a file's bytes into lines at CR LF, CR or LF, and joins lines with CR LF; whole files are
 * read through the whole-file reader and written through the atomic writer.
 */
#include "platform/line_file.h"

#include "platform/atomic_file.h"
#include "platform/whole_file.h"

namespace platform {

std::vector<std::string> ReadTextLines(const std::string& path) { return SplitTextLines(ReadWholeFile(path)); }

std::vector<std::string> SplitTextLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.emplace_back(bytes, start, i - start);
    // A CR directly followed by LF is one break, so "a\r\nb" gives a and b, not a, an empty line
    // and b.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A final break adds no empty line: "a\n" gives one line, "a\n\n" gives a and an empty line, and
  // empty bytes give none.
  if (start < bytes.size()) lines.emplace_back(bytes, start);
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  WriteFileAtomically(path, JoinTextLines(lines));
}

}  // namespace platform
