#pragma once
// The program's application, the backstop behind every window handler:
// handlers catch what they raise at their edge, and whatever escapes one
// all the same is shown as they show it, and the program runs on.

#include <QApplication>

namespace platform {

class TGuardedApplication final : public QApplication {
 public:
  TGuardedApplication(int& argc, char** argv);

  // False when the handler failed (and its message was shown).
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
