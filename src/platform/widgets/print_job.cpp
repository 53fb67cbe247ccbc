/*
 * Starts a painter on the printer or, when it prints to a file, on a PDF writer copied from its
 * settings that writes through the atomic file. Finish ends the painter before committing that
 * file.
 */
#include "platform/widgets/print_job.h"

#include <QPrinter>

#include "platform/errors.h"
#include "platform/widgets/ansi.h"

namespace platform {

TPrintJob::TPrintJob(QPrinter& printer) {
  device_ = &printer;
  // A non-empty output file name is what marks a file job.
  if (!printer.outputFileName().isEmpty()) {
    // The pages the printer would have written, with what the dialogs chose.
    file_.emplace(EncodeFileName(printer.outputFileName()));
    stream_.emplace(*file_);
    writer_.emplace(&*stream_);
    writer_->setPdfVersion(printer.pdfVersion());
    writer_->setTitle(printer.docName());
    writer_->setCreator(printer.creator());
    writer_->setResolution(printer.resolution());
    writer_->setPageLayout(printer.pageLayout());
    // From here the painter draws on the writer, not the printer.
    device_ = &*writer_;
  }
  if (!painter_.begin(device_)) throw Exception(kPrintNotStartedText);
}

void TPrintJob::Finish() {
  // Ended first, so the writer has written its pages before Commit.
  painter_.end();
  if (file_) file_->Commit();
}

}  // namespace platform
