#include "app/run/widgets/program_folder.h"

#include <QCoreApplication>

#include "platform/widgets/ansi.h"

namespace app {
namespace {

std::string& ProgramFolderSetting() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string ProgramFolder() {
  if (!ProgramFolderSetting().empty()) return ProgramFolderSetting();
  return platform::ToAnsi(QCoreApplication::applicationDirPath());
}

void SetProgramFolder(const std::string& folder) { ProgramFolderSetting() = folder; }

}  // namespace app
