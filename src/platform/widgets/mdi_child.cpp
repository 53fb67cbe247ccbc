#include "platform/widgets/mdi_child.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace platform {
namespace {

QPointer<QMdiArea>& Area() {
  static QPointer<QMdiArea> area;
  return area;
}

}  // namespace

MdiChild* MdiChildOf(QMdiSubWindow* subWindow) {
  if (!subWindow) return nullptr;
  if (auto* child = dynamic_cast<MdiChild*>(subWindow->widget())) return child;
  return dynamic_cast<MdiChild*>(subWindow);
}

void SetMdiArea(QMdiArea* area) { Area() = area; }

QMdiArea* MdiArea() { return Area(); }

}  // namespace platform
