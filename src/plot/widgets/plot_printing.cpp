/*
 * Prints a graph or renders it into a bitmap file. Each path lays the graph out for its target
 * (PrintLayout for the page, BitmapLayout for the image) and draws it with DrawPlot, returning the
 * layout state it used. Saving runs in order: ask for a file name, then the Save Attributes dialog
 * that allocates the bitmap, then the drawing, then the write. The write goes through an atomic
 * file that is committed only after the encoder has succeeded.
 */
#include "plot/widgets/plot_printing.h"

#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/prompt.h"
#include "platform/widgets/atomic_device.h"
#include "platform/widgets/print_job.h"
#include "plot/plot_layout.h"
#include "plot/plot_view.h"
#include "plot/widgets/modal_run.h"
#include "plot/widgets/plot_drawing.h"
#include "plot/widgets/save_attributes_dialog.h"

namespace {

constexpr const char* kBitmapFilter = "Bitmap (*.bmp)|*.bmp";

// Rounds inches to the nearest device pixel: 0.25 in at 600 dpi gives 150.
int Pixels(qreal inches, int dpi) { return static_cast<int>(std::nearbyint(inches * dpi)); }

}  // namespace

TDrawState PrintPlot(QPrinter& printer, const TPlotView& view, const TPageMargins& margins) {
  // The sheet from its corner: the margins count from its edges.
  printer.setFullPage(true);
  platform::TPrintJob job(printer);
  const QPagedPaintDevice& device = job.Device();
  const int dpiX = device.logicalDpiX();
  const int dpiY = device.logicalDpiY();
  QPageLayout layout = device.pageLayout();
  layout.setUnits(QPageLayout::Inch);
  TPrintablePage page;
  page.DpiX = dpiX;
  page.DpiY = dpiY;
  page.OffsetX = Pixels(layout.minimumMargins().left(), dpiX);
  page.OffsetY = Pixels(layout.minimumMargins().top(), dpiY);
  // The left and top minimum margins are taken off both sides: a 5100-pixel-wide sheet with a
  // 150-pixel left margin leaves 4800.
  page.Width = device.width() - 2 * page.OffsetX;
  page.Height = device.height() - 2 * page.OffsetY;
  QPainter& painter = job.Painter();
  // With the origin moved to the printable corner, the layout's coordinates count from there
  // rather than from the sheet's edge.
  painter.translate(page.OffsetX, page.OffsetY);
  // The layout is built fresh from the printer's resolution, so no screen state is reused.
  const TDrawState state = PrintLayout(*view.Graph, PrintArea(margins, page), dpiX, dpiY, DefaultFontHeight(dpiY));
  DrawPlot(painter, view, state);
  job.Finish();
  return state;
}

TDrawState DrawBitmap(QImage& bitmap, const TPlotView& view, int dpiX, int dpiY) {
  const TDrawState state =
      BitmapLayout(*view.Graph, bitmap.width(), bitmap.height(), dpiX, dpiY, DefaultFontHeight(dpiY));
  QPainter painter(&bitmap);
  DrawPlot(painter, view, state);
  return state;
}

void WriteBitmapFile(const QImage& image, const std::string& fileName) {
  platform::TAtomicFile file(fileName);
  platform::TAtomicFileDevice device(file);
  QImageWriter writer(&device, "BMP");
  // Writing goes straight into the atomic device; nothing reaches fileName unless Commit runs.
  if (!writer.write(image)) {
    // A write the system refused says why; the encoder fails on its own
    // only for want of memory.
    if (file.Failed()) file.Commit();
    throw Exception(kNotEnoughMemoryText);
  }
  file.Commit();
}

void SaveBitmapAs(QWidget* owner, const TPlotView& view, int dpiX, int dpiY) {
  platform::FileDialogRequest request;
  request.title = "Save As";
  request.filter = kBitmapFilter;
  request.defaultExt = "bmp";
  // A cancelled file choice returns before any dialog or allocation.
  const std::optional<platform::FileChoice> file = platform::Prompt().SaveFile(request);
  if (!file) return;
  QImage bitmap;
  int result = 0;
  {
    TdlgFormat attributes(owner);
    attributes.Bitmap = &bitmap;
    result = RunModal(attributes);
  }
  // kModalAbort means the dialog could not produce a size or could not allocate the image.
  if (result == kModalAbort) {
    platform::Prompt().Information(kNotEnoughMemoryText);
    return;
  }
  // Cancel, or an image that was never sized, ends silently.
  if (result != QDialog::Accepted || bitmap.isNull()) return;
  // Memory that cannot be had on the way (std::bad_alloc) is said by the
  // menu's guard; the file is then left as it was.
  DrawBitmap(bitmap, view, dpiX, dpiY);
  WriteBitmapFile(bitmap, file->fileName);
}
