#include "app/shell/widgets/mdi_activation_router.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/guarded_call.h"
#include "platform/widgets/mdi_child.h"

namespace app {

TMdiActivationRouter::TMdiActivationRouter(QMdiArea* area) : QObject(area) {
  connect(area, &QMdiArea::subWindowActivated, this, &TMdiActivationRouter::SubWindowActivated);
}

void TMdiActivationRouter::SubWindowActivated(QMdiSubWindow* window) {
  if (!window || window == current_) return;
  QPointer<QMdiSubWindow> previous = current_;
  current_ = window;
  if (platform::MdiChild* old = platform::MdiChildOf(previous)) platform::GuardedCall([old] { old->FormDeactivate(); });
  // The old child's commit may have closed windows; the new one is asked only if it is still there.
  if (platform::MdiChild* now = platform::MdiChildOf(current_)) platform::GuardedCall([now] { now->FormActivate(); });
}

}  // namespace app
