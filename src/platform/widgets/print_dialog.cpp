/*
 * Holds the registered choosers in file-level pointers and the last accepted destination for as
 * long as the program runs. ChoosePrinter offers that destination to the printer before asking,
 * and records the new one only when the chooser accepts; ChoosePageSetup only asks. With no
 * chooser registered both return false at once and leave the printer untouched.
 */
#include "platform/widgets/print_dialog.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>

namespace platform {
namespace {

PrinterChooser* registered = nullptr;
PrinterChooser* registeredPage = nullptr;

// Where the last accepted job went, a printer or a file.
struct TPrinterChoice {
  QPrinter::OutputFormat Format = QPrinter::NativeFormat;
  QString PrinterName;
  QString OutputFileName;
};
// Empty until a first job is accepted, so the first dialog opens on the printer's own defaults.
std::optional<TPrinterChoice> lastChoice;

void Offer(QPrinter& printer, const TPrinterChoice& choice) {
  // The page the caller set up stays, whatever the printer's own default.
  const QPageLayout layout = printer.pageLayout();
  printer.setOutputFormat(choice.Format);
  // A printer name applies only to native output.
  if (choice.Format == QPrinter::NativeFormat) printer.setPrinterName(choice.PrinterName);
  // An empty name from a native choice turns printing to a file off, so the job goes to the
  // printer.
  printer.setOutputFileName(choice.OutputFileName);
  printer.setPageLayout(layout);
}

}  // namespace

bool QtPrinterChooser::Choose(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void SetPrinterChooser(PrinterChooser* chooser) { registered = chooser; }

bool ChoosePrinter(QPrinter& printer, QWidget* parent) {
  if (!registered) return false;
  if (lastChoice) Offer(printer, *lastChoice);
  if (!registered->Choose(printer, parent)) return false;
  // Read back after the dialog, so whatever the user switched to becomes the next offer.
  lastChoice = TPrinterChoice{printer.outputFormat(), printer.printerName(), printer.outputFileName()};
  return true;
}

bool QtPageSetupChooser::Choose(QPrinter& printer, QWidget* parent) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void SetPageSetupChooser(PrinterChooser* chooser) { registeredPage = chooser; }

bool ChoosePageSetup(QPrinter& printer, QWidget* parent) {
  return registeredPage && registeredPage->Choose(printer, parent);
}

}  // namespace platform
