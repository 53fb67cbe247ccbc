/*
 * Registers the program's global services for the lifetime of one TProgramServices and undoes them
 * in the destructor, in reverse order. With no prompter given, it creates and owns the Qt prompter
 * and the print and page-setup choosers. With a given prompter, the chooser pointers stay empty
 * and null choosers are registered. The prompter in place before construction is saved and
 * restored at the end.
 */
#include "app/shell/widgets/program_services.h"

#include "app/dialogs/widgets/help_pictures.h"
#include "app/shell/widgets/main_form.h"
#include "gridtable/table_editor.h"
#include "gridtable/widgets/table_form_factory.h"
#include "platform/prompt.h"
#include "platform/widgets/mdi_child.h"
#include "platform/widgets/print_dialog.h"
#include "platform/widgets/qt_prompt.h"
#include "plot/plot_window.h"
#include "plot/widgets/plot_form_factory.h"
#include "project/main_host.h"
#include "project/stage_host.h"

namespace app {

TProgramServices::TProgramServices(TMainForm& form, platform::Prompter* prompter)
    : previousPrompter_(&platform::Prompt()) {
  if (!prompter) {
    ownPrompter_ = std::make_unique<platform::QtPrompter>();
    prompter = ownPrompter_.get();
    printerChooser_ = std::make_unique<platform::QtPrinterChooser>();
    pageSetupChooser_ = std::make_unique<platform::QtPageSetupChooser>();
  }
  platform::SetPrompter(prompter);
  // With a caller's prompter, printerChooser_ is empty, so nullptr is registered here. The same
  // holds for the page-setup chooser.
  platform::SetPrinterChooser(printerChooser_.get());
  platform::SetPageSetupChooser(pageSetupChooser_.get());
  RegisterTableForms();
  RegisterPlotForms();
  // Stateless drawings: they stay for the run.
  SetTableHelpPictures();
  platform::SetMdiArea(form.MdiArea());
  RegisterMainHost(&form.Host());
  RegisterStageHost(&form.Host());
}

TProgramServices::~TProgramServices() {
  // Registrations are undone in the reverse order of the constructor. The table help pictures are
  // left in place.
  RegisterStageHost(nullptr);
  RegisterMainHost(nullptr);
  platform::SetMdiArea(nullptr);
  RegisterPlotWindowFactory(nullptr);
  SetTableEditorFactory(nullptr);
  platform::SetPageSetupChooser(nullptr);
  platform::SetPrinterChooser(nullptr);
  // The prompter is put back to the saved one rather than cleared.
  platform::SetPrompter(previousPrompter_);
}

}  // namespace app
