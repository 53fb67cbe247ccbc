#include "common/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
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

// 10^0 .. 10^17 as integers.
constexpr std::array<std::uint64_t, 18> kWholePowers = [] {
  std::array<std::uint64_t, 18> powers{};
  std::uint64_t p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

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

// Significant digits of a magnitude and the decimal exponent of the first.
struct TDigits {
  char Text[32];
  int Count = 0;
  int Exponent = 0;
};

// to_chars' scientific text "d[.ddd]e[+-]xx" of a magnitude, read into digits.
void ReadScientific(const char* text, const char* end, TDigits& out) {
  out.Count = 0;
  const char* p = text;
  for (; p != end && *p != 'e'; ++p)
    if (*p != '.') out.Text[out.Count++] = *p;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), end, out.Exponent);
}

void DropTrailingZeros(TDigits& d) {
  while (d.Count > 1 && d.Text[d.Count - 1] == '0') --d.Count;
}

// The exact rounding, by long double's own conversion.
void ExactDigits(long double magnitude, int digits, TDigits& out) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, digits - 1).ptr;
  ReadScientific(text, end, out);
}

// The rounding to digits through double where that provably gives the
// exact digits; false elsewhere. In double's normal range the nearest double
// y of m has |m - y| <= ulp(y)/2, and y's shortest text S = s * 10^(E-16)
// (s of 17 digits, padded with zeros) has |y - S| <= ulp(y)/2, while
// ulp(y) <= 2^-52 * y < 2.23 * 10^(E-15): m lies within 23 units u = 10^(E-16)
// of S. Where that interval holds no rounding midpoint, every number in it,
// m among them, rounds as S does. The midpoints of S's decade lie where the
// last 17 - digits digits of s read 5 * 10^(16 - digits); those of the decade
// below lie 5 * 10^(15 - digits) units or more below 10^E <= S, further than
// 23 units for up to 14 digits.
constexpr int kMostFastDigits = 14;
constexpr std::uint64_t kFastMargin = 23;

bool FastDigits(long double magnitude, int digits, TDigits& out) {
  if (digits > kMostFastDigits || !(magnitude >= DBL_MIN && magnitude <= DBL_MAX)) return false;
  char text[32];
  const char* const end =
      std::to_chars(text, text + sizeof text, static_cast<double>(magnitude), std::chars_format::scientific).ptr;
  // "d[.ddd]e+xx" or "d[.ddd]e-xx".
  std::uint64_t shortest = 0;
  int count = 0;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p == '.') continue;
    shortest = shortest * 10 + static_cast<std::uint64_t>(*p - '0');
    ++count;
  }
  int exponent = 0;
  for (const char* e = p + 2; e != end; ++e) exponent = exponent * 10 + (*e - '0');
  if (p[1] == '-') exponent = -exponent;

  const std::uint64_t padded = shortest * kWholePowers[static_cast<size_t>(17 - count)];
  const std::uint64_t unit = kWholePowers[static_cast<size_t>(17 - digits)];
  const std::uint64_t tail = padded % unit;
  const std::uint64_t half = unit / 2;
  if ((tail > half ? tail - half : half - tail) <= kFastMargin) return false;
  std::uint64_t kept = padded / unit;
  if (tail > half && ++kept == kWholePowers[static_cast<size_t>(digits)]) {
    kept = kWholePowers[static_cast<size_t>(digits - 1)];
    ++exponent;
  }
  out.Count = digits;
  out.Exponent = exponent;
  for (int i = digits - 1; i >= 0; --i, kept /= 10) out.Text[i] = static_cast<char>('0' + kept % 10);
  return true;
}

// The rounding to digits by one scaling in long double, where that provably
// gives the exact digits; false elsewhere. With 10^|k| exact (|k| <= 27),
// r = m * 10^k (or m / 10^-k) is the exact product rounded once. Below
// 10^18 every integer and every midpoint n + 1/2 is a long double, and
// rounding keeps order: r lies on the same side of each as the exact
// product, or on it. So r rounds as the exact product does, unless r is a
// midpoint itself, which is left to the exact conversion. No text is made
// on the way. Written for x87's extended format, whose layout it reads.
constexpr bool kExtendedFormat = kLittleEndian && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384;
constexpr int kMostScaledDigits = 17;
constexpr int kMostScale = 27;
constexpr long double kTwoTo63 = 9223372036854775808.0L;

// frexp's exponent of a normal magnitude.
int BinaryExponent(long double magnitude) {
  std::uint16_t signAndExponent = 0;
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&magnitude) + 8, sizeof signAndExponent);
  return (signAndExponent & 0x7FFF) - 16382;
}

// The 64-bit mantissa, its leading bit included.
std::uint64_t Mantissa(long double value) {
  std::uint64_t mantissa = 0;
  std::memcpy(&mantissa, &value, sizeof mantissa);
  return mantissa;
}

long double Scaled(long double magnitude, int k) {
  return k >= 0 ? magnitude * kExactPowers[static_cast<size_t>(k)] : magnitude / kExactPowers[static_cast<size_t>(-k)];
}

bool ScaledDigits(long double magnitude, int digits, TDigits& out) {
  if (!kExtendedFormat || digits > kMostScaledDigits || !(magnitude >= LDBL_MIN)) return false;
  // magnitude in [2^(binary-1), 2^binary): its decimal exponent is this one
  // or the next (78913 / 2^18 is log10(2) from below).
  int exponent = ((BinaryExponent(magnitude) - 1) * 78913) >> 18;
  int k = digits - 1 - exponent;
  if (k > kMostScale || k - 1 < -kMostScale) return false;
  const long double top = kExactPowers[static_cast<size_t>(digits)];
  long double r = Scaled(magnitude, k);
  if (r >= top) {
    ++exponent;
    r = Scaled(magnitude, --k);
    if (r >= top) return false;
  }
  // The sum with 2^63 keeps no fraction: r rounded to an integer, which
  // is the sum's mantissa less its leading bit.
  const long double shifted = r + kTwoTo63;
  if (std::fabs(r - (shifted - kTwoTo63)) == 0.5L) return false;
  std::uint64_t kept = Mantissa(shifted) - (1ULL << 63);
  if (kept == kWholePowers[static_cast<size_t>(digits)]) {
    kept = kWholePowers[static_cast<size_t>(digits - 1)];
    ++exponent;
  }
  if (kept < kWholePowers[static_cast<size_t>(digits - 1)]) return false;
  out.Count = digits;
  out.Exponent = exponent;
  for (int i = digits - 1; i >= 0; --i, kept /= 10) out.Text[i] = static_cast<char>('0' + kept % 10);
  return true;
}

char* Put(char* out, const char* text, int count) {
  std::memcpy(out, text, static_cast<size_t>(count));
  return out + count;
}

char* PutZeros(char* out, int count) {
  std::memset(out, '0', static_cast<size_t>(count));
  return out + count;
}

}  // namespace

char* FormatGeneralTo(char* out, long double value, int digits, char decimalSeparator) {
  if (value == 0.0L || !std::isfinite(value)) {
    *out = '0';
    return out + 1;
  }
  digits = std::clamp(digits, 1, 21);
  const long double magnitude = std::fabs(value);
  TDigits d;
  if (!ScaledDigits(magnitude, digits, d) && !FastDigits(magnitude, digits, d)) {
    // A whole number with no more digits than are kept needs no rounding;
    // integer conversion gives the same text far faster.
    if (digits <= 18 && magnitude < kExactPowers[static_cast<size_t>(digits)] && value == std::trunc(value))
      return std::to_chars(out, out + kGeneralTextSize, static_cast<std::int64_t>(value)).ptr;
    ExactDigits(magnitude, digits, d);
  }
  if (std::signbit(value)) *out++ = '-';
  DropTrailingZeros(d);

  if (d.Exponent >= -4 && d.Exponent < digits) {
    if (d.Exponent < 0) {
      *out++ = '0';
      *out++ = decimalSeparator;
      out = PutZeros(out, -d.Exponent - 1);
      return Put(out, d.Text, d.Count);
    }
    const int whole = d.Exponent + 1;
    if (d.Count <= whole) return PutZeros(Put(out, d.Text, d.Count), whole - d.Count);
    out = Put(out, d.Text, whole);
    *out++ = decimalSeparator;
    return Put(out, d.Text + whole, d.Count - whole);
  }
  *out++ = d.Text[0];
  if (d.Count > 1) {
    *out++ = decimalSeparator;
    out = Put(out, d.Text + 1, d.Count - 1);
  }
  *out++ = 'E';
  return std::to_chars(out, out + 8, d.Exponent).ptr;
}

std::string FormatGeneral(long double value, int digits, char decimalSeparator) {
  char text[kGeneralTextSize];
  return std::string(text, FormatGeneralTo(text, value, digits, decimalSeparator));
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
