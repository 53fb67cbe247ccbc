#pragma once
// Failures of the table model that belong to no other layer.

#include "platform/errors.h"

// Typed access to a cell of another kind.
KORVEN_EXCEPTION(EInvalidCast, Exception);

inline constexpr const char* kWrongTypeText = "Data of wrong type";
