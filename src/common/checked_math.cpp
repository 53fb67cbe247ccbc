/*
 * Wraps long double operations so a NaN or infinite result becomes an exception. NaN raises
 * EInvalidOp, an infinity EOverflow, and a zero divisor EZeroDivide, or EInvalidOp for 0/0.
 * CheckedPower computes whole exponents itself by repeated squaring. It passes fractional
 * exponents to std::pow only after rejecting negative and zero bases.
 */
#include "common/checked_math.h"

#include <cmath>

#include "platform/errors.h"

long double Checked(long double value) {
  if (std::isnan(value)) throw EInvalidOp(kInvalidOpText);
  if (std::isinf(value)) throw EOverflow(kOverflowText);
  return value;
}

long double CheckedDivide(long double dividend, long double divisor) {
  if (divisor == 0.0L) {
    // 0/0 has no value at all, so it raises EInvalidOp rather than EZeroDivide.
    if (dividend == 0.0L) throw EInvalidOp(kInvalidOpText);
    throw EZeroDivide(kZeroDivideText);
  }
  return Checked(dividend / divisor);
}

namespace {

// Computes the power by square-and-multiply. For n = 5 (binary 101), result picks up base, then
// base^4, giving base^5.
long double IntPower(long double base, std::int64_t n) {
  long double result = 1.0L;
  while (n > 0) {
    if (n & 1) result *= base;
    n >>= 1;
    // The final squaring is skipped because no bit is left to use it.
    if (n > 0) base *= base;
  }
  return result;
}

}  // namespace

long double CheckedPower(long double base, long double exponent) {
  if (exponent == 0.0L) return 1.0L;
  if (base == 0.0L && exponent > 0.0L) return 0.0L;
  // Whole exponents within 32-bit range take the integer path, so (-2)^3 gives -8 here. The
  // negative-base check further down would reject it.
  if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L) {
    auto n = static_cast<std::int64_t>(exponent);
    if (n > 0) return Checked(IntPower(base, n));
    long double positive = IntPower(base, -n);
    // A positive power that underflowed to zero means the reciprocal is too large.
    if (positive == 0.0L && base != 0.0L) throw EOverflow(kOverflowText);
    return CheckedDivide(1.0L, positive);
  }
  if (base < 0.0L) throw EInvalidOp(kInvalidOpText);
  // Reached only with a non-whole or very large negative exponent, since a zero base with a
  // positive exponent returned 0 above.
  if (base == 0.0L) throw EZeroDivide(kZeroDivideText);
  return Checked(std::pow(base, exponent));
}

long double CheckedLn(long double x) {
  if (x == 0.0L) throw EZeroDivide(kZeroDivideText);
  return Checked(std::log(x));
}

long double CheckedLog10(long double x) {
  if (x == 0.0L) throw EZeroDivide(kZeroDivideText);
  return Checked(std::log10(x));
}

std::int64_t WholeToInt64(long double whole) {
  // 2^63 is exact in long double; the range is [-2^63, 2^63).
  constexpr long double kLimit = 9223372036854775808.0L;
  // The comparison is negated so NaN also fails it and raises EInvalidOp, since every comparison
  // with NaN is false.
  if (!(whole >= -kLimit && whole < kLimit)) throw EInvalidOp(kInvalidOpText);
  return static_cast<std::int64_t>(whole);
}
