#pragma once
// What a main window shows at start, counted: the menus on its bar, the
// other menus (sub-menus and menus kept off the bar), menu items
// (separators not counted), and the shown toolbar buttons with a picture
// and without. The program's start-up probe prints it as one line, and the
// start-up floor builds a window of the same shape from it.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <cstdio>
#include <sstream>
#include <string>

namespace bench {

struct WindowShape {
  int menus = 0;
  int subMenus = 0;
  int items = 0;
  int icons = 0;
  int texts = 0;

  std::string Line() const {
    std::ostringstream line;
    line << "shape " << menus << ' ' << subMenus << ' ' << items << ' ' << icons << ' ' << texts;
    return line.str();
  }
};

inline void CountMenu(const QMenu& menu, WindowShape& shape) {
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    if (const QMenu* sub = action->menu()) {
      ++shape.subMenus;
      CountMenu(*sub, shape);
    } else {
      ++shape.items;
    }
  }
}

inline WindowShape ShapeOf(const QMainWindow& window) {
  WindowShape shape;
  for (const QAction* action : window.menuBar()->actions())
    if (const QMenu* menu = action->menu()) {
      ++(action->isVisible() ? shape.menus : shape.subMenus);
      CountMenu(*menu, shape);
    }
  for (const QToolBar* bar : window.findChildren<QToolBar*>())
    for (const QAction* action : bar->actions())
      if (!action->isSeparator() && action->isVisible()) ++(action->icon().isNull() ? shape.texts : shape.icons);
  return shape;
}

}  // namespace bench
