#include "app/shell/widgets/program.h"

#include <QApplication>
#include <filesystem>

#include "app/shell/widgets/command_icons.h"
#include "app/shell/widgets/main_form.h"
#include "common/unit_catalogue.h"
#include "common/widgets/locale_separator.h"
#include "platform/widgets/print_dialog.h"
#include "platform/widgets/qt_prompt.h"
#include "project/project_file_names.h"

namespace app {

int RunProgram(int argc, char** argv, const std::function<void(TMainForm&)>& whenShown) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KORVEN 2012"));
  QApplication::setWindowIcon(ProgramIcon());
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
  TMainForm mainForm;
  mainForm.FormShow(QApplication::arguments().mid(1));
  mainForm.show();
  if (whenShown) whenShown(mainForm);
  const int exitCode = QApplication::exec();
  platform::SetPageSetupChooser(nullptr);
  platform::SetPrinterChooser(nullptr);
  platform::SetPrompter(nullptr);
  return exitCode;
}

}  // namespace app
