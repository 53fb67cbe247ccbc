#pragma once
// The Window menu: cascade, arrange the minimised windows, and the list of
// child windows (up to 50) that brings the chosen one to the front.

#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace app {

class TMainActions;

class TWindowMenu final : public QObject {
 public:
  static constexpr int kListed = 50;

  // Fills menu with the bound Window commands, a separator and the list.
  TWindowMenu(QMenu* menu, QMdiArea* area, const TMainActions& actions);

  // Lays the minimised child windows out in a row along the bottom.
  static void ArrangeIcons(QMdiArea* area);

 private:
  // As the menu drops down: one item per child, the active one checked.
  void Refresh();
  // The list's items are made as the first drop-down needs them.
  void AddItem();

  QMenu* menu_;
  QMdiArea* area_;
  QAction* separator_ = nullptr;
  std::vector<QAction*> items_;
  std::vector<QPointer<QMdiSubWindow>> windows_;
};

}  // namespace app
