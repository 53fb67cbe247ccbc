#pragma once
// An advisory lock that one holder at a time has on a set of files: a lock
// file kept open and locked (flock) by its holder. The system drops the lock
// with the process that held it, so the file a crashed program left behind
// is simply taken over.

#include <string>
#include <utility>

namespace platform {

class TFileLock {
 public:
  enum class TResult { Acquired, Held, Failed };

  explicit TFileLock(std::string path) : path_(std::move(path)) {}
  // Releases the lock and removes its file.
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // Creates the lock file when missing and takes the lock without waiting.
  // Held when another holder (another program, or another lock of this
  // one) has it; Failed, with the system's reason in Error(), when the file
  // cannot be made or locked.
  TResult Acquire();
  int Error() const { return error_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
  int error_ = 0;
};

// True when someone holds the lock of path. Makes no file: a lock that
// was never taken, or whose holder is gone, is not held.
bool IsLockHeld(const std::string& path);

}  // namespace platform
