#pragma once
// The edge of a window handler of the table windows: nothing thrown may
// reach the event loop; a failure is shown in an information box.

#include <exception>
#include <utility>

#include "common/errors.h"
#include "platform/prompt.h"

namespace gridwidgets {

template <class Action>
bool GuardedHandler(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const Exception& error) {
    platform::Prompt().Information(error.Message());
  } catch (const std::exception& error) {
    platform::Prompt().Information(error.what());
  }
  return false;
}

}  // namespace gridwidgets
