#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ansi_text.h"

namespace platform {
namespace {

EFileReadError FileReadError(const std::string& fileName, const std::string& reason) {
  return EFileReadError("The file " + SystemToAnsi(fileName) + " cannot be read:\r" + SystemToAnsi(reason));
}

EFileReadError FileReadError(const std::string& fileName, int error) {
  return FileReadError(fileName, std::strerror(error));
}

// Closes the descriptor however the read ends.
struct TDescriptor {
  int fd;
  ~TDescriptor() { close(fd); }
};

}  // namespace

std::string ReadWholeFile(const std::string& fileName) {
  // Opened without waiting, so that a FIFO with no writer does not block;
  // only a regular file is then read: a FIFO or a device could block or
  // never end.
  const TDescriptor file{open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) throw FileReadError(fileName, errno);
  struct stat info {};
  if (fstat(file.fd, &info) != 0) throw FileReadError(fileName, errno);
  if (S_ISDIR(info.st_mode)) throw FileReadError(fileName, EISDIR);
  if (!S_ISREG(info.st_mode)) throw FileReadError(fileName, "Not a regular file");

  std::string bytes;
  if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file.fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileReadError(fileName, errno);
    }
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return bytes;
}

EInOutError FileWriteError(const std::string& fileName, int error) {
  return EInOutError("The file " + SystemToAnsi(fileName) + " cannot be written.\r" +
                     SystemToAnsi(std::strerror(error)));
}

}  // namespace platform
