/*
 * Routes every event delivery through GuardedCall, so an exception escaping a handler is caught
 * and the event reports unhandled.
 */
#include "platform/widgets/guarded_application.h"

#include "platform/guarded_call.h"

namespace platform {

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  GuardedCall([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace platform
