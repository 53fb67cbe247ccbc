#pragma once
// MDI child windows of the main window. A child that loads its fields when
// it becomes the active child and commits them when another child takes
// over (or before a command that needs its edits) derives from MdiChild;
// the main window's router finds it through the sub-window's widget. A
// child without these hooks (a plain view) is simply passed over.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

#include "platform/widgets/one_instance.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace platform {

class MdiChild {
 public:
  virtual ~MdiChild() = default;
  virtual void FormActivate() {}
  // Commits the child's edits; false when it refused them (it has said
  // why), so that a command waiting for them does not go on.
  virtual bool FormDeactivate() { return true; }
  // The child's own menu, which the main menu bar shows while the child is
  // active; nullptr for none.
  virtual QMenu* ChildMenu() { return nullptr; }
  // The child's name in the Window menu when its caption holds more (a
  // live readout); nothing: its caption.
  virtual std::optional<QString> WindowListName() const { return std::nullopt; }
};

// The hooks of a sub-window's widget (or of the sub-window itself), or
// nullptr when it has none.
MdiChild* MdiChildOf(QMdiSubWindow* subWindow);

// The main window's MDI area, where child windows open; nullptr until the
// main window registers it (and again once it is gone).
void SetMdiArea(QMdiArea* area);
QMdiArea* MdiArea();

// Moves frame back into its area as far as it fits: one larger than the
// area begins at the area's top left corner, and the area's scroll bars
// reach the rest.
void KeepInsideArea(QMdiSubWindow* frame);

// Puts window into the main window's area in a sub-window that is freed
// when it closes, and brings it to the front as the active child.
void AddMdiChild(QWidget* window);
void ActivateMdiChild(QWidget* window);

// OneInstance for a child of the main window's area: the window made is
// put into the area, and either way brought to the front. Closing it frees
// it, which empties the slot.
template <class Window, class Create>
Window* ShowOneInstance(QPointer<Window>& slot, Create&& create) {
  const bool made = !slot;
  Window* window = OneInstance(slot, std::forward<Create>(create));
  if (made) AddMdiChild(window);
  ActivateMdiChild(window);
  return window;
}

}  // namespace platform
