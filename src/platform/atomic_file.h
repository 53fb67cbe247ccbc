#pragma once
// Writes a whole file so that it holds either its old bytes or all the new
// ones, never a part: the bytes go to a temporary file in the target's
// folder, are flushed to disk and then renamed over the target, and the
// folder is flushed so that the new name lasts too.
//
// The file keeps its permission bits. When the path is a symbolic link (or
// a chain of them) the link stays and the file it leads to is replaced. A
// file the user may not write, or made read-only, is never replaced.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Every failure raises EInOutError "The file <path> cannot be written.", a
// CR and the system's reason; the old file is then as it was and the
// temporary file is gone.
class TAtomicFile {
 public:
  // Makes the temporary file; raises when it cannot be made or the target
  // may not be replaced.
  explicit TAtomicFile(const std::string& path);
  // Uncommitted, the temporary file is removed and the target left alone.
  ~TAtomicFile();
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  // Appends bytes; false once any write has failed (later ones are dropped,
  // and Commit raises the first failure).
  bool Write(std::string_view bytes);
  bool Failed() const { return error_ != 0; }
  // Puts the new bytes in the target's place.
  void Commit();

 private:
  [[noreturn]] void Fail(int error);

  std::string path_;    // as the caller named it, for the message
  std::string target_;  // the file the links lead to
  std::string temp_;
  int fd_ = -1;
  int error_ = 0;  // of the first failed write
};

void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The calls that can fail once the temporary file exists; tests replace
// them to fail at any byte or to watch their order, and put them back.
struct TFileCalls {
  ssize_t (*Write)(int fd, const void* data, std::size_t size);
  int (*Sync)(int fd);
  int (*Rename)(const char* from, const char* to);
};
TFileCalls& FileCalls();

}  // namespace platform
