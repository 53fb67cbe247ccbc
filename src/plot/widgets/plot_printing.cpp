#include "plot/widgets/plot_printing.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/prompt.h"
#include "platform/widgets/print_dialog.h"
#include "plot/bitmap_size.h"
#include "plot/plot_layout.h"
#include "plot/plot_view.h"
#include "plot/widgets/modal_run.h"
#include "plot/widgets/plot_drawing.h"
#include "plot/widgets/save_attributes_dialog.h"

namespace plotwidgets {
namespace {

constexpr const char* kBitmapFilter = "Bitmap (*.bmp)|*.bmp";

int Pixels(qreal inches, int dpi) { return static_cast<int>(std::nearbyint(inches * dpi)); }

}  // namespace

TDrawState PrintPlot(QPrinter& printer, const TPlotView& view, const TPageMargins& margins) {
  // The sheet from its corner: the margins count from its edges.
  printer.setFullPage(true);
  QPainter painter;
  platform::BeginPrinting(painter, printer);
  const int dpiX = printer.logicalDpiX();
  const int dpiY = printer.logicalDpiY();
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Inch);
  TPrintablePage page;
  page.DpiX = dpiX;
  page.DpiY = dpiY;
  page.OffsetX = Pixels(layout.minimumMargins().left(), dpiX);
  page.OffsetY = Pixels(layout.minimumMargins().top(), dpiY);
  page.Width = printer.width() - 2 * page.OffsetX;
  page.Height = printer.height() - 2 * page.OffsetY;
  painter.translate(page.OffsetX, page.OffsetY);
  const TDrawState state = PrintLayout(*view.Graph, PrintArea(margins, page), dpiX, dpiY, DefaultFontHeight(dpiY));
  DrawPlot(painter, view, state);
  painter.end();
  return state;
}

TDrawState DrawBitmap(QImage& bitmap, const TPlotView& view, int dpiX, int dpiY) {
  const TDrawState state =
      BitmapLayout(*view.Graph, bitmap.width(), bitmap.height(), dpiX, dpiY, DefaultFontHeight(dpiY));
  QPainter painter(&bitmap);
  DrawPlot(painter, view, state);
  return state;
}

std::string EncodeBitmap(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, "BMP") ? bytes.toStdString() : std::string();
}

void SaveBitmapAs(QWidget* owner, const TPlotView& view, int dpiX, int dpiY) {
  platform::FileDialogRequest request;
  request.title = "Save As";
  request.filter = kBitmapFilter;
  request.defaultExt = "bmp";
  const std::optional<platform::FileChoice> file = platform::Prompt().SaveFile(request);
  if (!file) return;
  QImage bitmap;
  int result = 0;
  {
    TdlgFormat attributes(owner);
    attributes.Bitmap = &bitmap;
    result = RunModal(attributes);
  }
  if (result == kModalAbort) {
    platform::Prompt().Information(kNotEnoughMemoryText);
    return;
  }
  if (result != QDialog::Accepted || bitmap.isNull()) return;
  DrawBitmap(bitmap, view, dpiX, dpiY);
  const std::string bytes = EncodeBitmap(bitmap);
  // Encoding into memory fails only for want of it.
  if (bytes.empty()) throw Exception(kNotEnoughMemoryText);
  platform::WriteFileAtomically(file->fileName, bytes);
}

}  // namespace plotwidgets
