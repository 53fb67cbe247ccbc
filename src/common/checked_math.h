#pragma once
// Real arithmetic that never yields an infinity or a NaN: a failed
// operation raises EZeroDivide, EOverflow or EInvalidOp instead.

#include <cstdint>

// The value itself when finite; NaN raises EInvalidOp, an infinity EOverflow.
long double Checked(long double value);

long double CheckedDivide(long double dividend, long double divisor);
// Zero exponent gives 1; a zero base with a positive exponent 0; a whole
// exponent up to 2147483647 in size goes by repeated squaring (a negative
// one gives the reciprocal); any other needs a positive base.
long double CheckedPower(long double base, long double exponent);
long double CheckedLn(long double x);
long double CheckedLog10(long double x);

// A whole value as a 64-bit integer; outside that range EInvalidOp.
std::int64_t WholeToInt64(long double whole);
