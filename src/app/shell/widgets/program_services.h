#pragma once
// Every service the program registers, in one place and for as long as the
// object lives: the prompt layer, the print and page-setup dialogs, the
// table and graph window factories, the table help pictures, and the main
// window as the plain code reaches it (its hosts and its MDI area). The
// program makes one for its main window; the window tests make one with
// their scripted prompter.

#include <memory>

namespace platform {
class Prompter;
class PrinterChooser;
}  // namespace platform

namespace app {

class TMainForm;

class TProgramServices {
 public:
  // prompter: a test's, answering every question without a window; then
  // every print job and page set-up is cancelled too. nullptr: the
  // program's own message boxes and dialogs.
  explicit TProgramServices(TMainForm& form, platform::Prompter* prompter = nullptr);
  // Everything registered goes again; the prompt layer is the one before.
  ~TProgramServices();
  TProgramServices(const TProgramServices&) = delete;
  TProgramServices& operator=(const TProgramServices&) = delete;

 private:
  std::unique_ptr<platform::Prompter> ownPrompter_;
  std::unique_ptr<platform::PrinterChooser> printerChooser_;
  std::unique_ptr<platform::PrinterChooser> pageSetupChooser_;
  platform::Prompter* previousPrompter_;
};

}  // namespace app
