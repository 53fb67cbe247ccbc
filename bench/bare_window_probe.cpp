// The reference beside the start-up's floor: a bare Qt program with a main
// window and an MDI area, of the size the program's main window takes (four
// fifths of the screen), ended at the first idle after the window shows.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>

#include "idle_exit.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QMdiArea);
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(window.screen()->availableGeometry().size() * 4 / 5);
  window.show();
  bench::ExitAtFirstIdle(window);
  return QApplication::exec();
}
