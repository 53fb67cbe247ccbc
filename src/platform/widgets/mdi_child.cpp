/*
 * Places child windows in the main window's MDI area, finds their hooks and brings them to the
 * front. The area is held in a QPointer, which empties itself when the area is freed. AddMdiChild
 * raises when none is registered.
 */
#include "platform/widgets/mdi_child.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>

#include "platform/errors.h"

namespace platform {
namespace {

QPointer<QMdiArea>& Area() {
  static QPointer<QMdiArea> area;
  return area;
}

}  // namespace

MdiChild* MdiChildOf(QMdiSubWindow* subWindow) {
  if (!subWindow) return nullptr;
  // The widget's hooks come first; a sub-window class deriving from MdiChild itself is the
  // fallback.
  if (auto* child = dynamic_cast<MdiChild*>(subWindow->widget())) return child;
  return dynamic_cast<MdiChild*>(subWindow);
}

void SetMdiArea(QMdiArea* area) { Area() = area; }

QMdiArea* MdiArea() { return Area(); }

void AddMdiChild(QWidget* window) {
  if (!Area()) throw EAssertionFailed("No main window to hold " + window->objectName().toStdString());
  QMdiSubWindow* frame = Area()->addSubWindow(window);
  // Freeing the sub-window on close frees the window it holds as its child.
  frame->setAttribute(Qt::WA_DeleteOnClose);
}

void KeepInsideArea(QMdiSubWindow* frame) {
  QMdiArea* area = frame->mdiArea();
  if (area == nullptr || frame->isMinimized() || frame->isMaximized()) return;
  const QSize room = area->viewport()->size();
  // Example: room 800 wide, a frame 300 wide at x 600 moves to 500; a frame 1000 wide gets
  // min(600, -200), then max 0, so x 0.
  frame->move(std::max(0, std::min(frame->x(), room.width() - frame->width())),
              std::max(0, std::min(frame->y(), room.height() - frame->height())));
}

void ActivateMdiChild(QWidget* window) {
  window->show();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    if (frame->isMinimized()) frame->showNormal();
    // The area centres a window larger than itself, which cuts its left side.
    KeepInsideArea(frame);
    Area()->setActiveSubWindow(frame);
  }
}

}  // namespace platform
