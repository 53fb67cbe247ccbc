/*
 * Small integer helpers, a left fold over a span, fraction and rounding of long doubles, and a
 * string-to-integer parser. TryStrToInt reads blanks, a sign, an optional hex prefix and digits.
 * It accumulates in 64 bits, checks the limit after every digit, and then wraps the result into 32
 * bits.
 */
#include "common/utility.h"

#include <cmath>

#include "common/checked_math.h"
#include "common/checks.h"

int IntIfThen(bool flag, int a, int b) { return flag ? a : b; }

int IntMax(int a, int b) { return a > b ? a : b; }

int IntMin(int a, int b) { return a < b ? a : b; }

int FoldIntegers(int (*function)(int, int), std::span<const int> values) {
  Require(!values.empty(), "FoldIntegers needs at least one value");
  int running = values.front();
  // For example, IntMinOf({4, 2, 7}) runs min(4, 2) = 2, then min(2, 7) = 2.
  for (int value : values.subspan(1)) running = function(running, value);
  return running;
}

int IntMinOf(std::span<const int> values) { return FoldIntegers(IntMin, values); }

bool IntInRange(int value, int lo, int hi) { return lo <= value && value <= hi; }

long double FracOf(long double x) { return x - std::trunc(x); }

std::int64_t RoundToInt64(long double x) { return WholeToInt64(std::nearbyint(x)); }

namespace {

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9')
    value = c - '0';
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  // This test also turns letter digits into -1 in base 10 and keeps -1 as -1.
  return value < base ? value : -1;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Text holding only blanks, a sign or a prefix gives nothing; a blank after the digits fails as
  // a non-digit.
  if (i == text.size()) return std::nullopt;
  // Decimal must fit the signed range; hex may use all 32 bits.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    int digit = DigitValue(text[i], base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    // value never exceeds 0xFFFFFFFF before it is multiplied, so the 64-bit arithmetic cannot
    // overflow before this check.
    if (value > limit) return std::nullopt;
  }
  // Negation is done in unsigned arithmetic and cut to 32 bits: "-2147483648" gives 0x80000000,
  // and "$FFFFFFFF" gives bits 0xFFFFFFFF, which read as -1.
  auto bits = static_cast<std::uint32_t>(negative ? 0u - value : value);
  return static_cast<std::int32_t>(bits);
}

bool IsInteger(std::string_view text) { return TryStrToInt(text).has_value(); }
