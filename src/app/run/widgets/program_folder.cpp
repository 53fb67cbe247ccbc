/*
 * Keeps one process-wide folder setting and returns it, or the executable's folder when it is
 * empty, encoded as a file-system name.
 */
#include "app/run/widgets/program_folder.h"

#include <QCoreApplication>

#include "platform/widgets/ansi.h"

namespace app {
namespace {

// A function-local static, made on first use.
QString& ProgramFolderSetting() {
  static QString folder;
  return folder;
}

}  // namespace

std::string ProgramFolder() {
  const QString& folder = ProgramFolderSetting();
  return platform::EncodeFileName(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
}

void SetProgramFolder(const QString& folder) { ProgramFolderSetting() = folder; }

}  // namespace app
