#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "platform/whole_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

// The file the path finally names: links are followed, also dangling ones,
// so the new file appears where the link points. Empty, with the reason in
// error, for a loop or a link that cannot be read.
fs::path LinkTarget(const fs::path& path, int& error) {
  fs::path target = path;
  for (int hops = 0;; ++hops) {
    std::error_code failure;
    if (!fs::is_symlink(fs::symlink_status(target, failure)) || failure) return target;
    if (hops == kMostLinks) {
      error = ELOOP;
      return {};
    }
    const fs::path next = fs::read_symlink(target, failure);
    if (failure) {
      error = failure.value();
      return {};
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
}

fs::path FolderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// "." name "." tag ".tmp", hidden so a leftover after a crash does not
// clutter the user's listing. Where the folder takes no name that long,
// the name is cut so that the whole is no longer than the target's own:
// a target that fits leaves room for its temporary file.
std::string TemporaryName(const std::string& name, const std::string& tag, std::size_t nameMax) {
  const std::string suffix = "." + tag + ".tmp";
  const std::size_t whole = 1 + name.size() + suffix.size();
  if (whole <= nameMax) return "." + name + suffix;
  const std::size_t keep = name.size() > 1 + suffix.size() ? name.size() - 1 - suffix.size() : 0;
  return "." + name.substr(0, keep) + suffix;
}

std::size_t NameMax(const fs::path& folder) {
  const long most = pathconf(folder.c_str(), _PC_NAME_MAX);
  return most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
}

// Creates a new, unused file next to target; -1 with errno set when none
// can be made.
int CreateTemporary(const fs::path& target, std::string& tempPath) {
  const fs::path folder = FolderOf(target);
  const std::size_t nameMax = NameMax(folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string tag = std::to_string(getpid()) + "-" + std::to_string(attempt);
    tempPath = (folder / TemporaryName(target.filename().string(), tag, nameMax)).string();
    const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The reason a file that exists may not be replaced, or 0. One the user
// may not write, or made read-only, is refused as a plain write to it
// would be (the super-user's included, so that nothing is replaced behind
// the user's back).
int ReplaceRefusal(const fs::path& target, const struct stat& info) {
  if ((info.st_mode & 0222) == 0) return EACCES;
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  return 0;
}

ssize_t SystemWrite(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int SystemSync(int fd) { return ::fsync(fd); }
int SystemRename(const char* from, const char* to) { return ::rename(from, to); }

// A folder that cannot be flushed (not every file system can) leaves the
// new file in place all the same: the rename has happened, and saying the
// file was not written would be untrue.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  FileCalls().Sync(fd);
  close(fd);
}

}  // namespace

TFileCalls& FileCalls() {
  static TFileCalls calls{&SystemWrite, &SystemSync, &SystemRename};
  return calls;
}

TAtomicFile::TAtomicFile(const std::string& path) : path_(path) {
  int error = 0;
  const fs::path target = LinkTarget(path, error);
  if (target.empty()) Fail(error ? error : ENOENT);
  target_ = target.string();
  // A file that exists keeps its bits; a new one gets what the umask leaves.
  struct stat info {};
  const bool exists = stat(target_.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists) {
    error = ReplaceRefusal(target, info);
    if (error) Fail(error);
  }
  fd_ = CreateTemporary(target, temp_);
  if (fd_ < 0) {
    temp_.clear();
    Fail(errno);
  }
  if (exists && fchmod(fd_, info.st_mode & 07777) != 0) Fail(errno);
}

TAtomicFile::~TAtomicFile() {
  if (fd_ >= 0) close(fd_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

bool TAtomicFile::Write(std::string_view bytes) {
  while (!error_ && !bytes.empty()) {
    const ssize_t n = FileCalls().Write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno != EINTR) error_ = errno;
      continue;
    }
    // A write that takes nothing would never end; the system says why only
    // on the next one.
    if (n == 0) error_ = ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return !error_;
}

void TAtomicFile::Commit() {
  if (error_) Fail(error_);
  if (FileCalls().Sync(fd_) != 0) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) Fail(errno);
  if (FileCalls().Rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
  temp_.clear();
  SyncFolder(FolderOf(target_));
}

void TAtomicFile::Fail(int error) {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  throw FileWriteError(path_, error ? error : EIO);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  TAtomicFile file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace platform
