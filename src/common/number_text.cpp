#include "common/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// 10^0 .. 10^27: all exact in the 64-bit mantissa of long double (5^27 < 2^64).
constexpr std::array<long double, 28> kExactPowers = [] {
  std::array<long double, 28> powers{};
  long double p = 1.0L;
  for (auto& power : powers) {
    power = p;
    p *= 10.0L;
  }
  return powers;
}();

constexpr int kMaxExponentDigits = 6;

constexpr std::uint64_t kWholePowers[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Eight bytes of text at once, the first in the lowest byte.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// How many of the eight bytes, from the first, are decimal digits.
int LeadingDigits(std::uint64_t bytes) {
  if constexpr (!kLittleEndian) return 0;
  constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
  constexpr std::uint64_t kThrees = 0x3030303030303030ULL;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  // A digit has 3 in its high nibble, also after adding 6; a carry out of
  // a byte above 0xF9 only reaches bytes after a non-digit.
  const std::uint64_t other =
      ((bytes & kHighNibbles) ^ kThrees) | (((bytes + 0x0606060606060606ULL) & kHighNibbles) ^ kThrees);
  const std::uint64_t nonDigits = (((other & kLow7) + kLow7) | other) & ~kLow7;
  return nonDigits == 0 ? 8 : std::countr_zero(nonDigits) / 8;
}

// The value of the first count (1 to 8) digits of the eight bytes.
std::uint64_t DigitsValue(std::uint64_t bytes, int count) {
  // The digits moved to the last bytes, zeros before them.
  std::uint64_t v = (bytes & 0x0F0F0F0F0F0F0F0FULL) << (8 * (8 - count));
  v = v * 10 + (v >> 8);
  v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
       (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
      32;
  return v & 0xFFFFFFFFULL;
}

}  // namespace

std::string FormatGeneral(long double value, int digits, char decimalSeparator) {
  if (value == 0.0L || !std::isfinite(value)) return "0";
  if (digits < 1) digits = 1;
  if (digits > 21) digits = 21;
  // A whole number with no more digits than are kept needs no rounding;
  // integer conversion gives the same text far faster.
  if (digits <= 18 && std::fabs(value) < kExactPowers[static_cast<size_t>(digits)] && value == std::trunc(value)) {
    char whole[24];
    auto result = std::to_chars(whole, whole + sizeof whole, static_cast<std::int64_t>(value));
    return std::string(whole, result.ptr);
  }
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));

  bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  size_t ePos = text.find('e');
  std::string mantissa;
  for (char c : text.substr(0, ePos))
    if (c != '.') mantissa.push_back(c);
  int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent >= -4 && exponent < digits) {
    if (exponent < 0) {
      out += '0';
      out += decimalSeparator;
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += mantissa;
    } else {
      size_t whole = static_cast<size_t>(exponent) + 1;
      if (mantissa.size() <= whole) {
        out += mantissa;
        out.append(whole - mantissa.size(), '0');
      } else {
        out += mantissa.substr(0, whole);
        out += decimalSeparator;
        out += mantissa.substr(whole);
      }
    }
  } else {
    out += mantissa[0];
    if (mantissa.size() > 1) {
      out += decimalSeparator;
      out += mantissa.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
  }
  return out;
}

std::string FormatFixed(long double value, int precision, int decimals, char decimalSeparator) {
  precision = std::clamp(precision, 1, 21);
  decimals = std::clamp(decimals, 0, 18);
  if (!std::isfinite(value)) value = 0.0L;
  auto fixed = [value](int places) {
    char buffer[128];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    // Beyond the buffer only for values general format writes anyway.
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
  };
  std::string text = fixed(decimals);
  auto wholeDigits = [](const std::string& t) {
    const size_t start = !t.empty() && t.front() == '-' ? 1 : 0;
    const size_t end = std::min(t.find('.'), t.size());
    const bool zero = end == start + 1 && t[start] == '0';
    return zero ? 0 : static_cast<int>(end - start);
  };
  if (text.empty() || wholeDigits(text) > precision) return FormatGeneral(value, precision, decimalSeparator);
  // Digits from the first non-zero one on count against the precision.
  const size_t first = text.find_first_of("123456789");
  const int significant = first == std::string::npos
                              ? 0
                              : static_cast<int>(std::count_if(text.begin() + static_cast<std::ptrdiff_t>(first),
                                                               text.end(), [](char c) { return c != '.'; }));
  int places = decimals;
  if (significant > precision) {
    places = decimals - (significant - precision);
    text = fixed(places);
    // Fewer places can round up into another whole digit.
    if (wholeDigits(text) > precision) return FormatGeneral(value, precision, decimalSeparator);
  }
  if (places < decimals) {
    if (places == 0) text += '.';
    text.append(static_cast<size_t>(decimals - places), '0');
  }
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

namespace {

// The text as std::from_chars reads it: "." for the separator, no "+".
std::string FromCharsForm(std::string_view text, char decimalSeparator) {
  std::string normal;
  normal.reserve(text.size());
  for (char c : text) {
    if (c == '+') continue;
    normal.push_back(c == decimalSeparator ? '.' : c);
  }
  return normal;
}

}  // namespace

std::optional<long double> ParseReal(std::string_view text, char decimalSeparator) {
  size_t length = 0;
  const long double value = ParseRealAt(text, decimalSeparator, length);
  if (length == 0 || length != text.size()) return std::nullopt;
  return value;
}

long double ParseRealAt(std::string_view text, char decimalSeparator, size_t& length) {
  // Returned in a register rather than as an optional in memory: a long
  // double read back right after being stored waits for the store.
  auto noNumber = [&length] {
    length = 0;
    return 0.0L;
  };
  length = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  auto isDigit = [](char c) { return static_cast<unsigned>(c - '0') < 10U; };
  // Up to eight digits at once into the mantissa while it has room for
  // them; the loops after take what is left, one by one.
  auto takeDigits = [](const char*& at, const char* stop, std::uint64_t& m, int& digits) {
    if (stop - at < 8) return;
    std::uint64_t bytes;
    std::memcpy(&bytes, at, 8);
    const int count = LeadingDigits(bytes);
    if (count == 0 || digits + count > 19) return;
    m = m * kWholePowers[static_cast<size_t>(count)] + DigitsValue(bytes, count);
    digits += count;
    at += count;
  };
  std::uint64_t mantissa = 0;
  int significant = 0;  // digits in mantissa, leading zeros not counted
  int scale = 0;        // power of ten the mantissa is to be multiplied by
  bool exact = true;    // the mantissa holds every digit
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  // Whole digits, then the fraction's: leading zeros only move the scale in
  // the fraction, digits past the 19th only in the whole part.
  const char* const wholeStart = p;
  while (p != end && *p == '0') ++p;
  takeDigits(p, end, mantissa, significant);
  for (; p != end && isDigit(*p); ++p) {
    if (significant < 19) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
      ++significant;
    } else {
      if (*p != '0') exact = false;
      ++scale;
    }
  }
  size_t mantissaDigits = static_cast<size_t>(p - wholeStart);
  if (p != end && *p == decimalSeparator) {
    ++p;
    const char* const fractionStart = p;
    if (significant == 0)
      for (; p != end && *p == '0'; ++p) --scale;
    const int before = significant;
    takeDigits(p, end, mantissa, significant);
    scale -= significant - before;
    for (; p != end && isDigit(*p); ++p) {
      if (significant < 19) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        ++significant;
        --scale;
      } else if (*p != '0') {
        exact = false;
      }
    }
    mantissaDigits += static_cast<size_t>(p - fractionStart);
  }
  if (mantissaDigits == 0) return noNumber();
  int exponent = 0;
  bool exponentFits = true;
  bool exponentNegative = false;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != end && (*p == '+' || *p == '-')) {
      exponentNegative = *p == '-';
      ++p;
    }
    const char* const start = p;
    for (; p != end && isDigit(*p); ++p) {
      if (p - start < kMaxExponentDigits)
        exponent = exponent * 10 + (*p - '0');
      else
        exponentFits = false;
    }
    if (p == start) return noNumber();
    if (exponentNegative) exponent = -exponent;
  }
  length = static_cast<size_t>(p - text.data());
  text = text.substr(0, length);

  // Fast exact path: one correctly rounded operation on exact operands.
  if (exact && exponentFits) {
    int power = scale + exponent;
    long double m = static_cast<long double>(mantissa);
    if (mantissa == 0) return negative ? -0.0L : 0.0L;
    if (power >= 0 && power < static_cast<int>(kExactPowers.size()))
      return negative ? -(m * kExactPowers[static_cast<size_t>(power)]) : m * kExactPowers[static_cast<size_t>(power)];
    if (power < 0 && -power < static_cast<int>(kExactPowers.size()))
      return negative ? -(m / kExactPowers[static_cast<size_t>(-power)])
                      : m / kExactPowers[static_cast<size_t>(-power)];
  }

  const std::string normal = FromCharsForm(text, decimalSeparator);
  long double value = 0.0L;
  auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero, as the platform's conversion did; overflow fails.
    if (exponentNegative) return 0.0L;
    return noNumber();
  }
  if (ec != std::errc() || ptr != normal.data() + normal.size() || !std::isfinite(value)) return noNumber();
  return value;
}
