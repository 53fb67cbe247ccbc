#pragma once
// Failures of the table model that belong to no other layer.

#include "platform/errors.h"

// Typed access to a cell of another kind.
KORVEN_EXCEPTION(EInvalidCast, Exception);

inline constexpr const char* kWrongTypeText = "Data of wrong type";

#include <string>

// The list's index error, as every list of the table model raises it.
[[noreturn]] void RaiseListIndexError(int index);
