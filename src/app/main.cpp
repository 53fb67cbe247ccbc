// KORVEN 2012: the main window, on the project named on the command line
// or a new one.

#include <QApplication>
#include <filesystem>

#include "app/help/widgets/about_box.h"
#include "app/shell/widgets/command_icons.h"
#include "app/shell/widgets/main_form.h"
#include "common/unit_catalogue.h"
#include "common/widgets/locale_separator.h"
#include "platform/widgets/print_dialog.h"
#include "platform/widgets/qt_prompt.h"
#include "project/project_file_names.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KORVEN 2012"));
  QApplication::setWindowIcon(app::ProgramIcon());
  UseLocaleDecimalSeparator();
  UnitCatalogue();
  platform::QtPrompter prompter;
  platform::SetPrompter(&prompter);
  platform::QtPrinterChooser printerChooser;
  platform::SetPrinterChooser(&printerChooser);
  platform::QtPageSetupChooser pageSetupChooser;
  platform::SetPageSetupChooser(&pageSetupChooser);

  std::error_code noFolder;
  SetStartFolder(std::filesystem::current_path(noFolder).string());
  app::TMainForm mainForm;
  app::CreateAboutBox(&mainForm);
  mainForm.FormShow(QApplication::arguments().mid(1));
  mainForm.show();
  const int exitCode = QApplication::exec();
  platform::SetPageSetupChooser(nullptr);
  platform::SetPrinterChooser(nullptr);
  platform::SetPrompter(nullptr);
  return exitCode;
}
