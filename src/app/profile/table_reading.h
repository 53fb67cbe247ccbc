#pragma once
// Reads of the project tables for drawing: a row or column outside the
// table, or a cell of another kind, gives nothing instead of raising, so
// the shape that needs it is left out and painting goes on.

#include <optional>
#include <type_traits>

#include "platform/errors.h"

namespace app {

template <class Read>
auto TryRead(Read&& read) -> std::optional<std::invoke_result_t<Read>> {
  try {
    return read();
  } catch (const Exception&) {
    return std::nullopt;
  }
}

}  // namespace app
