/*
 * Gives Qt a write-only QIODevice that hands each write straight to the atomic file; reading
 * always fails.
 */
#include "platform/widgets/atomic_device.h"

#include <string_view>

namespace platform {

TAtomicFileDevice::TAtomicFileDevice(TAtomicFile& file) : file_(file) { open(QIODevice::WriteOnly); }

qint64 TAtomicFileDevice::readData(char*, qint64) { return -1; }

qint64 TAtomicFileDevice::writeData(const char* data, qint64 size) {
  // A write the file refuses returns -1, which Qt treats as a failed write.
  return file_.Write(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
}

}  // namespace platform
