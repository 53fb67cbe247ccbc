/*
 * Starts the program. It builds the guarded application, sets its name, icon, decimal separator
 * and unit catalogue, then creates the main window and its services and runs the event loop. The
 * services object is declared after mainForm, so its registrations last through exec and are
 * undone before the window is destroyed.
 */
#include "app/shell/widgets/program.h"

#include <QApplication>
#include <filesystem>

#include "app/shell/widgets/command_icons.h"
#include "app/shell/widgets/main_form.h"
#include "app/shell/widgets/program_services.h"
#include "common/unit_catalogue.h"
#include "common/widgets/locale_separator.h"
#include "platform/widgets/guarded_application.h"
#include "project/project_file_names.h"

namespace app {

int RunProgram(int argc, char** argv, const std::function<void(TMainForm&)>& whenShown) {
  platform::TGuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KORVEN 2012"));
  QApplication::setWindowIcon(ProgramIcon());
  UseLocaleDecimalSeparator();
  UnitCatalogue();

  std::error_code noFolder;
  // When current_path fails it sets noFolder and returns an empty path, without throwing.
  SetStartFolder(std::filesystem::current_path(noFolder).string());
  TMainForm mainForm;
  const TProgramServices services(mainForm);
  // The program name is dropped, so only the real arguments reach FormShow.
  mainForm.FormShow(QApplication::arguments().mid(1));
  mainForm.show();
  if (whenShown) whenShown(mainForm);
  return QApplication::exec();
}

}  // namespace app
