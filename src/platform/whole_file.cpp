#include "platform/whole_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/ansi_text.h"

namespace platform {
namespace {

EFileReadError FileReadError(const std::string& fileName, int error) {
  return EFileReadError("The file " + SystemToAnsi(fileName) + " cannot be read:\r" +
                        SystemToAnsi(std::strerror(error)));
}

}  // namespace

std::string ReadWholeFile(const std::string& fileName) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(fileName.c_str(), "rb"), &std::fclose);
  if (!file) throw FileReadError(fileName, errno);
  std::string bytes;
  struct stat info;
  if (fstat(fileno(file.get()), &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  if (std::ferror(file.get())) throw FileReadError(fileName, errno ? errno : EIO);
  return bytes;
}

EInOutError FileWriteError(const std::string& fileName) {
  return EInOutError("The file " + SystemToAnsi(fileName) + " cannot be written.");
}

}  // namespace platform
