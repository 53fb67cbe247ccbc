#pragma once
// Where a printout goes. The program asks with the print dialog, where a
// PDF file counts as one more printer; tests register a chooser that
// prints to a file. Until a chooser is registered every job is cancelled,
// so nothing ever waits for an answer.

class QPainter;
class QPrinter;
class QWidget;

namespace platform {

class PrinterChooser {
 public:
  virtual ~PrinterChooser() = default;
  // Sets printer up for one job; false when the user cancelled.
  virtual bool Choose(QPrinter& printer, QWidget* parent) = 0;
};

// The print dialog.
class QtPrinterChooser final : public PrinterChooser {
 public:
  bool Choose(QPrinter& printer, QWidget* parent) override;
};

// nullptr restores the chooser that cancels.
void SetPrinterChooser(PrinterChooser* chooser);
bool ChoosePrinter(QPrinter& printer, QWidget* parent);

inline constexpr const char* kPrintNotStartedText = "The printer could not be started.";

// Starts the job on printer; one that cannot start raises Exception with
// kPrintNotStartedText.
void BeginPrinting(QPainter& painter, QPrinter& printer);

}  // namespace platform
