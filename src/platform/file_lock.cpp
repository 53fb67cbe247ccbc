#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

bool WouldBlock(int error) { return error == EWOULDBLOCK || error == EAGAIN; }

// The lock holds for the file the path names now: a holder that released it
// may have removed that file after it was opened here.
bool StillNamed(int fd, const std::string& path) {
  struct stat held {
  }, named{};
  return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

TFileLock::~TFileLock() {
  if (fd_ < 0) return;
  // Removed while still held, so nobody locks a file that is going away.
  unlink(path_.c_str());
  close(fd_);
}

TFileLock::TResult TFileLock::Acquire() {
  if (fd_ >= 0) return TResult::Acquired;
  for (;;) {
    const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      error_ = errno;
      return TResult::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      error_ = errno;
      close(fd);
      return WouldBlock(error_) ? TResult::Held : TResult::Failed;
    }
    if (StillNamed(fd, path_)) {
      fd_ = fd;
      error_ = 0;
      return TResult::Acquired;
    }
    close(fd);
  }
}

bool IsLockHeld(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && WouldBlock(errno);
  close(fd);
  return held;
}

}  // namespace platform
