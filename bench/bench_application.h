#pragma once
// The QApplication that drawing and windows need; the benchmarks start none
// of their own. Offscreen unless the environment names a platform. It is
// never destroyed: windows the benchmarks leave open go with the process.

#include <QApplication>

namespace bench {

inline void EnsureApplication() {
  static QApplication* app = nullptr;
  if (app) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "korven_bench";
  static char* argv[] = {name, nullptr};
  app = new QApplication(argc, argv);
}

}  // namespace bench
