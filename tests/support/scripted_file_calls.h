#pragma once
// The atomic writer's system calls, recorded in order and failed where a
// test says, for as long as the object lives: a disk that fills up after
// some bytes, a flush or a rename that fails.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/atomic_file.h"

namespace testsupport {

class ScriptedFileCalls {
 public:
  ScriptedFileCalls() : saved_(platform::FileCalls()) {
    current_ = this;
    platform::FileCalls() = {&Write, &Sync, &Rename};
  }
  ~ScriptedFileCalls() {
    platform::FileCalls() = saved_;
    current_ = nullptr;
  }
  ScriptedFileCalls(const ScriptedFileCalls&) = delete;
  ScriptedFileCalls& operator=(const ScriptedFileCalls&) = delete;

  // "sync file", "rename", "sync folder".
  std::vector<std::string> calls;
  std::size_t room = std::string::npos;  // bytes the disk takes before writeError
  int writeError = ENOSPC;
  int syncError = 0;  // of a file's flush
  int renameError = 0;

 private:
  static ssize_t Write(int fd, const void* data, std::size_t size) {
    ScriptedFileCalls& self = *current_;
    if (self.written_ >= self.room) {
      errno = self.writeError;
      return -1;
    }
    // The system may take less than it was given.
    const std::size_t taken = std::min({size, self.room - self.written_, std::size_t{1000}});
    self.written_ += taken;
    return ::write(fd, data, taken);
  }
  static int Sync(int fd) {
    struct stat info {};
    fstat(fd, &info);
    const bool folder = S_ISDIR(info.st_mode);
    current_->calls.emplace_back(folder ? "sync folder" : "sync file");
    if (!folder && current_->syncError) {
      errno = current_->syncError;
      return -1;
    }
    return ::fsync(fd);
  }
  static int Rename(const char* from, const char* to) {
    current_->calls.emplace_back("rename");
    if (current_->renameError) {
      errno = current_->renameError;
      return -1;
    }
    return ::rename(from, to);
  }

  static inline ScriptedFileCalls* current_ = nullptr;
  platform::TFileCalls saved_;
  std::size_t written_ = 0;
};

}  // namespace testsupport
