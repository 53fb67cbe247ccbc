#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/whole_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

// The file the path finally names: links are followed, also dangling ones,
// so the new file appears where the link points. Empty for a loop.
std::optional<fs::path> LinkTarget(const fs::path& path) {
  fs::path target = path;
  for (int hops = 0;; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error)) || error) return target;
    if (hops == kMostLinks) return std::nullopt;
    const fs::path next = fs::read_symlink(target, error);
    if (error) return std::nullopt;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
}

// Creates a new, unused file next to target; its name starts with a dot so a
// leftover after a crash does not clutter the user's listing.
int CreateTemporary(const fs::path& target, std::string& tempPath) {
  const std::string stem = (target.parent_path() / ("." + target.filename().string())).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = stem + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A file that exists keeps its bits; a new one gets what the umask leaves.
bool KeepPermissions(int fd, const fs::path& target) {
  struct stat info;
  if (stat(target.c_str(), &info) != 0) return errno == ENOENT;
  return fchmod(fd, info.st_mode & 07777) == 0;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const auto fail = [&path] { throw FileWriteError(path); };
  const std::optional<fs::path> target = LinkTarget(path);
  if (!target) fail();
  std::string tempPath;
  const int fd = CreateTemporary(*target, tempPath);
  if (fd < 0) fail();
  const bool written = KeepPermissions(fd, *target) && WriteAll(fd, bytes) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(tempPath.c_str(), target->c_str()) != 0) {
    unlink(tempPath.c_str());
    fail();
  }
}

}  // namespace platform
