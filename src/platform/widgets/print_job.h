#pragma once
// One printout, on the chosen printer or into the file it prints to. The
// print engine says nothing of a file it could not write, so a file is
// written here through the atomic writer instead: its pages go to a
// temporary file beside it that takes the file's place only when complete.
// A full disk is then said, and leaves no part of a file behind.

#include <QPainter>
#include <QPdfWriter>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/widgets/atomic_device.h"

class QPagedPaintDevice;
class QPrinter;

namespace platform {

inline constexpr const char* kPrintNotStartedText = "The printer could not be started.";

class TPrintJob {
 public:
  // Starts the job. Raises Exception with kPrintNotStartedText when the
  // printer cannot start, or the write error of a file that cannot be made.
  explicit TPrintJob(QPrinter& printer);
  // A job not finished leaves any earlier file as it was.
  ~TPrintJob() = default;
  TPrintJob(const TPrintJob&) = delete;
  TPrintJob& operator=(const TPrintJob&) = delete;

  QPainter& Painter() { return painter_; }
  // What the pages are drawn on: its resolution, page layout and size.
  const QPagedPaintDevice& Device() const { return *device_; }

  // Ends the job; raises the write error of a file not written whole.
  void Finish();

 private:
  std::optional<TAtomicFile> file_;
  std::optional<TAtomicFileDevice> stream_;
  std::optional<QPdfWriter> writer_;
  QPagedPaintDevice* device_ = nullptr;
  // Last, so that a job given up ends before its file goes.
  QPainter painter_;
};

}  // namespace platform
