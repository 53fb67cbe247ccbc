#pragma once
// A write-only device over an atomic file, so that Qt's encoders write
// straight into its temporary file and nothing holds a copy of the bytes.
// A failed write is refused here and kept by the file, whose Commit then
// says why.

#include <QIODevice>

#include "platform/atomic_file.h"

namespace platform {

class TAtomicFileDevice final : public QIODevice {
 public:
  // Open for writing from the start.
  explicit TAtomicFileDevice(TAtomicFile& file);
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  TAtomicFile& file_;
};

}  // namespace platform
