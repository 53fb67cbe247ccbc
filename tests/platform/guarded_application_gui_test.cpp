/*
 * Tests that the application object catches exceptions thrown out of event handlers.
 * TFailingReceiver counts each user event and runs whatever Raise holds, and a ScriptedPrompter
 * records each text put before the user. A throwing handler makes sendEvent return false and shows
 * exactly one message. Later events are still delivered by the event loop.
 */
#include "platform/widgets/guarded_application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/scripted_prompt.h"

namespace {

// Its handler of user events raises what it is told to.
class TFailingReceiver final : public QObject {
 public:
  // Run on each user event after it is counted; when empty, the handler returns normally.
  std::function<void()> Raise;
  int Handled = 0;

  bool event(QEvent* event) override {
    // Only QEvent::User is handled here; every other event goes to QObject, so the object
    // otherwise behaves as usual.
    if (event->type() != QEvent::User) return QObject::event(event);
    ++Handled;
    if (Raise) Raise();
    return true;
  }
};

// What escapes a handler is shown as a handler's own guard shows it, and
// the event counts as not handled.
TEST(GuardedApplication, ShowsWhatEscapesAHandler) {
  // The window tests run on the program's application.
  ASSERT_NE(dynamic_cast<platform::TGuardedApplication*>(QCoreApplication::instance()), nullptr);
  struct Case {
    const char* what;
    std::function<void()> raise;
    std::string shown;
  };
  // Three kinds of exception, each with the text the user must see: the program's own error
  // unchanged, std::bad_alloc as a fixed sentence, and a std::runtime_error whose text is
  // converted from the system's encoding.
  const Case cases[] = {
      {"the program's error", [] { throw EInOutError("The file W\xe4nde cannot be read."); },
       "The file W\xe4nde cannot be read."},
      {"no memory", [] { throw std::bad_alloc(); }, "There is not enough memory to complete this task."},
      {"the library's error, in the system's text", [] { throw std::runtime_error("W\xc3\xa4nde"); }, "W\xe4nde"},
  };
  for (const Case& c : cases) {
    // A new prompter for each case, so each case sees only its own message.
    testsupport::ScriptedPrompter prompt;
    TFailingReceiver receiver;
    receiver.Raise = c.raise;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event)) << c.what;
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.shown}) << c.what;
  }
  testsupport::ScriptedPrompter prompt;
  TFailingReceiver receiver;
  QEvent event(QEvent::User);
  // With Raise empty the handler returns true and nothing is shown.
  EXPECT_TRUE(QCoreApplication::sendEvent(&receiver, &event));
  EXPECT_TRUE(prompt.shown.empty());
}

TEST(GuardedApplication, TheEventLoopRunsOnAfterAFailedHandler) {
  testsupport::ScriptedPrompter prompt;
  TFailingReceiver receiver;
  receiver.Raise = [&receiver] {
    // Only the first event, seen with Handled at 1, throws; the second must still arrive after it.
    if (receiver.Handled == 1) throw EInOutError("Stage 2 cannot be read.");
  };
  QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
  // Both posted events are delivered in this one call, so Handled reaching 2 shows the failure did
  // not stop the loop.
  QCoreApplication::processEvents();
  EXPECT_EQ(receiver.Handled, 2);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Stage 2 cannot be read."});
}

}  // namespace
