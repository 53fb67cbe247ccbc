#include "platform/widgets/print_dialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {
namespace {

PrinterChooser* registered = nullptr;
PrinterChooser* registeredPage = nullptr;

}  // namespace

bool QtPrinterChooser::Choose(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void SetPrinterChooser(PrinterChooser* chooser) { registered = chooser; }

bool ChoosePrinter(QPrinter& printer, QWidget* parent) { return registered && registered->Choose(printer, parent); }

bool QtPageSetupChooser::Choose(QPrinter& printer, QWidget* parent) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void SetPageSetupChooser(PrinterChooser* chooser) { registeredPage = chooser; }

bool ChoosePageSetup(QPrinter& printer, QWidget* parent) {
  return registeredPage && registeredPage->Choose(printer, parent);
}

}  // namespace platform
