// Main of the window tests: an offscreen application with the program's
// backstop, and settings and the user's work folder kept in temporary
// folders so no test touches the user's own.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "platform/widgets/guarded_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  platform::TGuardedApplication app(argc, argv);
  QTemporaryDir settingsDir;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  QTemporaryDir workDir;
  qputenv("XDG_DATA_HOME", workDir.path().toLocal8Bit());
  return RUN_ALL_TESTS();
}
