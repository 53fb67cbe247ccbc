#include "platform/widgets/leave_guard.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

bool running = false;

struct Hold {
  bool outer = !running;
  Hold() { running = true; }
  ~Hold() { running = !outer; }
};

void BringBack(QWidget* window) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  if (!frame || !frame->mdiArea()) return;
  if (frame->isMinimized()) frame->showNormal();
  if (frame->mdiArea()->activeSubWindow() != frame) frame->mdiArea()->setActiveSubWindow(frame);
  // The keyboard too, back in the control that refused.
  QWidget* control = window->focusWidget();
  if (control && !control->hasFocus()) control->setFocus(Qt::OtherFocusReason);
}

}  // namespace

bool LeaveTestRunning() { return running; }

bool MayLeave(QWidget* window, const std::function<bool()>& test) {
  Hold hold;
  const bool mayLeave = test();
  if (mayLeave) return true;
  BringBack(window);
  // The click (or key) that activated the other child is still being
  // handled, and a message box closing hands the front around once more:
  // the window takes it back again once that is done.
  QTimer::singleShot(0, window, [window] {
    Hold again;
    BringBack(window);
  });
  return false;
}

}  // namespace platform
