#pragma once
// Where a printout goes and on what page. The program asks with the print
// dialog, where a PDF file counts as one more printer, and with the
// page-setup dialog; tests register choosers that answer without a window.
// Until a chooser is registered every job and every page set-up is
// cancelled, so nothing ever waits for an answer.

class QPrinter;
class QWidget;

namespace platform {

// A dialog that sets a printer up: for one job, or its page (paper,
// orientation and margins, on the printer's page layout). False when the
// user cancelled.
class PrinterChooser {
 public:
  virtual ~PrinterChooser() = default;
  virtual bool Choose(QPrinter& printer, QWidget* parent) = 0;
};

// The print dialog.
class QtPrinterChooser final : public PrinterChooser {
 public:
  bool Choose(QPrinter& printer, QWidget* parent) override;
};

// nullptr restores the chooser that cancels.
void SetPrinterChooser(PrinterChooser* chooser);
// The dialog opens on the printer or file of the last job it accepted, in
// any window, for as long as the program runs; the caller's page stays.
bool ChoosePrinter(QPrinter& printer, QWidget* parent);

// The page-setup dialog.
class QtPageSetupChooser final : public PrinterChooser {
 public:
  bool Choose(QPrinter& printer, QWidget* parent) override;
};

// nullptr restores the chooser that cancels.
void SetPageSetupChooser(PrinterChooser* chooser);
bool ChoosePageSetup(QPrinter& printer, QWidget* parent);

}  // namespace platform
