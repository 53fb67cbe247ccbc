#include "platform/widgets/leave_guard.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace platform {
namespace {

bool running = false;

void BringBack(QWidget* window) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  if (!frame || !frame->mdiArea()) return;
  if (frame->isMinimized()) frame->showNormal();
  if (frame->mdiArea()->activeSubWindow() != frame) frame->mdiArea()->setActiveSubWindow(frame);
}

}  // namespace

bool LeaveTestRunning() { return running; }

bool MayLeave(QWidget* window, const std::function<bool()>& test) {
  struct Hold {
    bool outer = !running;
    Hold() { running = true; }
    ~Hold() { running = !outer; }
  } hold;
  const bool mayLeave = test();
  if (!mayLeave) BringBack(window);
  return mayLeave;
}

}  // namespace platform
