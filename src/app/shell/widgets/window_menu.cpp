/*
 * Keeps the Window menu: the fixed Cascade and Arrange commands, a separator, and a list of child
 * windows rebuilt on each drop-down. Refresh grows items_ and windows_ together and never shrinks
 * them. Items beyond the current child count are hidden. windows_ holds QPointers, so a window
 * closed since the last refresh reads as null.
 */
#include "app/shell/widgets/window_menu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>
#include <optional>

#include "app/shell/widgets/main_actions.h"
#include "platform/widgets/mdi_child.h"
#include "platform/widgets/menu_caption.h"

namespace app {

TWindowMenu::TWindowMenu(QMenu* menu, QMdiArea* area, const TMainActions& actions)
    : QObject(menu), menu_(menu), area_(area) {
  actions.AddTo(menu, {TCommand::WindowCascade, TCommand::WindowArrange});
  separator_ = menu->addSeparator();
  separator_->setObjectName(QStringLiteral("N1"));
  connect(menu, &QMenu::aboutToShow, this, &TWindowMenu::Refresh);
}

void TWindowMenu::AddItem() {
  const std::size_t i = items_.size();
  QAction* item = menu_->addAction(QString());
  item->setCheckable(true);
  // The item captures its index, not a window. Its window is looked up in windows_ when triggered,
  // so the item follows whatever Refresh last put in that slot.
  connect(item, &QAction::triggered, this, [this, i] {
    // A window closed since the last refresh reads as null here, and the click does nothing.
    if (QMdiSubWindow* window = windows_[i]) {
      if (window->isMinimized()) window->showNormal();
      area_->setActiveSubWindow(window);
    }
  });
  items_.push_back(item);
  windows_.emplace_back();
}

void TWindowMenu::Refresh() {
  const QList<QMdiSubWindow*> children = area_->subWindowList(QMdiArea::CreationOrder);
  separator_->setVisible(!children.isEmpty());
  while (items_.size() < std::min<std::size_t>(static_cast<std::size_t>(children.size()), kListed)) AddItem();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const bool listed = static_cast<qsizetype>(i) < children.size();
    windows_[i] = listed ? children[static_cast<qsizetype>(i)] : nullptr;
    items_[i]->setVisible(listed);
    if (!listed) continue;
    const platform::MdiChild* child = platform::MdiChildOf(windows_[i]);
    const std::optional<QString> name = child ? child->WindowListName() : std::nullopt;
    // The child's own list name is used when it gives one; otherwise the window title is.
    items_[i]->setText(platform::MenuCaption(name.value_or(windows_[i]->windowTitle())));
    items_[i]->setChecked(windows_[i] == area_->activeSubWindow());
  }
}

void TWindowMenu::ArrangeIcons(QMdiArea* area) {
  int left = 0;
  for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    // Minimised windows are placed left to right along the bottom of the viewport, each starting
    // where the last one ended. Two 160-pixel icons land at x 0 and x 160.
    window->move(left, area->viewport()->height() - size.height());
    left += size.width();
  }
}

}  // namespace app
