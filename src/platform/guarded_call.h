#pragma once
// The edge of every window handler: nothing thrown may reach the Qt event
// loop, so a failure is shown in an information box and the program runs on.

#include <exception>
#include <new>
#include <utility>

#include "platform/ansi_text.h"
#include "platform/errors.h"
#include "platform/prompt.h"

namespace platform {

// Runs action; false when it failed (and its message was shown).
template <class Action>
bool GuardedCall(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const Exception& error) {
    platform::Prompt().Information(error.Message());
  } catch (const std::bad_alloc&) {
    // Said as the user understands it, not by the library's name for it.
    platform::Prompt().Information(kNotEnoughMemoryText);
  } catch (const std::exception& error) {
    // The library's texts are the system's, file names in them included.
    platform::Prompt().Information(SystemToAnsi(error.what()));
  }
  return false;
}

}  // namespace platform
