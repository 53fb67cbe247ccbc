#include "support/gui_steps.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <string>

namespace testsupport {

void Settle() {
  // A deferred delete or a layout can post more work of its own.
  for (int round = 0; round < 2; ++round) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

DroppedMenu::DroppedMenu(QMenu* menu, DroppedMenu* parent) : menu_(menu), parent_(parent) {
  if (!menu_) {
    ADD_FAILURE() << "no menu to drop down";
    return;
  }
  // popup() emits aboutToShow before it shows the menu.
  menu_->popup(parent_ && parent_->menu_ ? parent_->menu_->geometry().topRight() : QPoint(0, 0));
  if (!menu_->isVisible()) ADD_FAILURE() << menu_->objectName().toStdString() << " did not drop down";
}

DroppedMenu::~DroppedMenu() { Close(); }

bool DroppedMenu::IsUp() const { return menu_ && menu_->isVisible(); }

void DroppedMenu::Hide() {
  if (IsUp()) menu_->hide();  // emits aboutToHide
}

void DroppedMenu::Close() {
  if (!IsUp()) return;
  Hide();
  Settle();
}

void DroppedMenu::Choose(QAction* item) {
  if (!IsUp()) {
    ADD_FAILURE() << "choosing from a menu that is not up";
    return;
  }
  const std::string name = item ? item->text().toStdString() : std::string("no item");
  if (!item || !menu_->actions().contains(item)) {
    ADD_FAILURE() << menu_->objectName().toStdString() << " holds no item " << name;
    return;
  }
  if (!item->isVisible() || !item->isEnabled() || item->isSeparator()) {
    ADD_FAILURE() << menu_->objectName().toStdString() << " does not offer " << name;
    return;
  }
  // As QMenu does on a click: the menus close up to the menu bar, then the
  // item triggers.
  QPointer<QAction> chosen(item);
  for (DroppedMenu* up = this; up; up = up->parent_) up->Hide();
  if (chosen) chosen->activate(QAction::Trigger);
  Settle();
}

void DropAndClose(QMenu* menu) { DroppedMenu(menu).Close(); }

void ChooseFromMenu(QMenu* menu, QAction* item) { DroppedMenu(menu).Choose(item); }

}  // namespace testsupport
