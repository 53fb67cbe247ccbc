/*
 * Reads and writes stage files as lists of text lines. ReadTextLines splits the whole file on CR,
 * LF or CR LF. WriteTextLines joins the lines with CR LF and writes them to a new temporary file
 * in the same folder. That file is synced, closed and renamed over the target, so the old file
 * stays whole until the rename.
 */
#include "project/stage_text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/errors.h"

namespace {

std::string CannotWrite(const std::string& path) { return "The file " + path + " cannot be written."; }

// Creates a new, unused file next to path; its name starts with a dot so a
// leftover after a crash does not clutter the user's listing.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  const std::filesystem::path target(path);
  std::string hidden = target.filename().string();
  hidden.insert(hidden.begin(), '.');
  const std::string stem = (target.parent_path() / hidden).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The name carries the process id and the attempt number; for example, "/d/a.txt" gives
    // "/d/.a.txt.<pid>-0.tmp", then "-1" and so on.
    tempPath = stem + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only EEXIST, a name already taken, moves on to the next attempt; any other failure returns
    // -1 at once with errno set.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A write interrupted before it wrote anything is retried; a partial write advances done and
      // loops.
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::vector<std::string> ReadTextLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EInOutError("The file " + path + " cannot be read.");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EInOutError("The file " + path + " cannot be read.");

  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.emplace_back(bytes, start, i - start);
    // A CR directly followed by LF is one line end; for example, "a\r\nb\n" gives "a" and "b",
    // with no empty line between them and none after the final line end.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.emplace_back(bytes, start);
  return lines;
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  std::string tempPath;
  const int fd = CreateTemporary(path, tempPath);
  if (fd < 0) throw EInOutError(CannotWrite(path));
  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  std::error_code error;
  // Renames only after a successful write, sync and close; on any failure the temporary is
  // unlinked and the target keeps its old text.
  if (written && closed) std::filesystem::rename(tempPath, path, error);
  if (!written || !closed || error) {
    unlink(tempPath.c_str());
    throw EInOutError(CannotWrite(path));
  }
}
