// The fair floor of the start-up: what the program must show at start, done
// plainly. A main window with an MDI area of the size the program's takes,
// as many menus, sub-menus and items as it has, a toolbar of as many painted
// pictures and text buttons, and a status bar with a text; ended at the first
// idle after the window shows. The shape comes as arguments:
// menus sub-menus items icons texts.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <vector>

#include "idle_exit.h"

namespace {

QIcon PaintedIcon(int n) {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::darkGray, 1.5));
  painter.setBrush(QColor::fromHsv(n * 40 % 360, 120, 230));
  painter.drawPolygon(QPolygonF({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}}));
  painter.setPen(QPen(Qt::red, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({{4, 26}, {10, 24}, {14, 20}, {18, 12}, {22, 8}, {28, 6}}));
  painter.end();
  return QIcon(picture);
}

int Argument(const QStringList& arguments, int index) {
  return index < arguments.size() ? arguments[index].toInt() : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  const int menus = std::max(1, Argument(arguments, 1));
  const int subMenus = Argument(arguments, 2);
  const int items = Argument(arguments, 3);
  const int icons = Argument(arguments, 4);
  const int texts = Argument(arguments, 5);

  QMainWindow window;
  window.setCentralWidget(new QMdiArea);
  std::vector<QMenu*> all;
  for (int m = 0; m < menus; ++m) all.push_back(window.menuBar()->addMenu(QStringLiteral("&Menu %1").arg(m)));
  for (int s = 0; s < subMenus; ++s)
    all.push_back(all[static_cast<size_t>(s % menus)]->addMenu(QStringLiteral("&Sub-menu %1").arg(s)));
  for (int i = 0; i < items; ++i)
    all[static_cast<size_t>(i) % all.size()]->addAction(QStringLiteral("&Item %1").arg(i));
  QToolBar* toolBar = window.addToolBar(QStringLiteral("Toolbar"));
  for (int i = 0; i < icons; ++i) toolBar->addAction(PaintedIcon(i), QStringLiteral("Picture %1").arg(i));
  for (int i = 0; i < texts; ++i) toolBar->addAction(QString::number(i + 1));
  window.statusBar()->addWidget(new QLabel(QStringLiteral("Construction Stage Number:")), 1);
  window.setWindowTitle(QStringLiteral("fair"));
  window.resize(window.screen()->availableGeometry().size() * 4 / 5);
  window.show();
  bench::ExitAtFirstIdle(window);
  return QApplication::exec();
}
