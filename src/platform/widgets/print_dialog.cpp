#include "platform/widgets/print_dialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/errors.h"

namespace platform {
namespace {

PrinterChooser* registered = nullptr;

}  // namespace

bool QtPrinterChooser::Choose(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void SetPrinterChooser(PrinterChooser* chooser) { registered = chooser; }

bool ChoosePrinter(QPrinter& printer, QWidget* parent) { return registered && registered->Choose(printer, parent); }

void BeginPrinting(QPainter& painter, QPrinter& printer) {
  if (!painter.begin(&printer)) throw Exception(kPrintNotStartedText);
}

}  // namespace platform
