#pragma once
// Short names for the integer helpers.

#include "common/utility.h"

inline int IfThen(bool flag, int a, int b) { return IntIfThen(flag, a, b); }
inline int Min(int a, int b) { return IntMin(a, b); }
inline int Max(int a, int b) { return IntMax(a, b); }
