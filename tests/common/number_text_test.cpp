/*
 * Tests the text-number conversions. FormatGeneral and FormatFixed write significant-digit text
 * with a chosen separator, ParseReal reads a whole string, and ParseRealAt reads a prefix and
 * reports its length. Fixed tables pin edge cases. Seeded random runs compare FormatGeneral with
 * snprintf's "%LG" and compare parsing with std::from_chars, across long double's whole exponent
 * range, near rounding midpoints and near 1, so a failure repeats exactly.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

struct FormatCase {
  long double value;
  int digits;
  const char* text;
};

// The exponent form is used when the decimal exponent is below -4 or at least the digit count:
// 0.0001 stays fixed, 0.00001 becomes 1E-5, and 123456789 at 8 digits becomes 1.2345679E8.
// 99999999.5 rounds to 100000000, which needs 9 digits, so it is written 1E8. Trailing zeros are
// dropped.
TEST(NumberText, FormatsGeneralNotation) {
  const FormatCase cases[] = {
      {100.0L, 8, "100"},
      {0.00001L, 8, "1E-5"},
      {0.0001L, 8, "0.0001"},
      {123456789.0L, 8, "1.2345679E8"},
      {12345678.0L, 8, "12345678"},
      {-2.5L, 8, "-2.5"},
      {0.0L, 8, "0"},
      {-0.0L, 8, "0"},
      {99999999.5L, 8, "1E8"},
      {0.00005L, 8, "5E-5"},
      {2.5e20L, 18, "2.5E20"},
      {1e18L, 18, "1E18"},
      {999999999999999999.0L, 18, "999999999999999999"},
      {1.0L / 3.0L, 18, "0.333333333333333333"},
      {-1e-300L, 8, "-1E-300"},
      {1234.5L, 4, "1234"},
      {0.25L, 4, "0.25"},
      // Exact ties round to even, whatever double's conversion would say.
      {12345678.5L, 8, "12345678"},
      {12345679.5L, 8, "12345680"},
      {0.000099999999L, 8, "9.9999999E-5"},
      {0.0000999999995L, 8, "0.0001"},
      {-9999.99995L, 8, "-10000"},
      // Outside double's range, above and below.
      {LDBL_MAX, 8, "1.1897315E4932"},
      {2.0L * DBL_MAX, 8, "3.5953863E308"},
      {DBL_MIN / 4.0L, 8, "5.5626846E-309"},
      {LDBL_TRUE_MIN, 8, "3.6451995E-4951"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.digits), c.text) << c.text;
}

// Rounds to `precision` significant digits, then pads or cuts to `decimals` places. 123456.7 at 6
// digits is 123457, written 123457.0. 1234567 needs 7 whole digits, so it falls back to the
// general form 1.23457E6. -0.04 rounds to zero and loses its minus sign. -3.25 ties to even and
// gives -3.2.
TEST(NumberText, FormatsFixedNotationWithinItsSignificantDigits) {
  struct FixedCase {
    long double value;
    int precision;
    int decimals;
    const char* text;
  };
  const FixedCase cases[] = {
      {0.0L, 6, 1, "0.0"},           {12.34L, 6, 1, "12.3"},        {-3.25L, 6, 1, "-3.2"},
      {-0.04L, 6, 1, "0.0"},         {0.05L, 6, 1, "0.1"},          {12345.67L, 6, 1, "12345.7"},
      {123456.7L, 6, 1, "123457.0"}, {99999.96L, 6, 1, "100000.0"}, {1234567.0L, 6, 1, "1.23457E6"},
      {999999.96L, 6, 1, "1E6"},     {99999.5L, 5, 1, "1E5"},       {2.5L, 6, 0, "2"},
      {1.0L / 3.0L, 3, 4, "0.3330"}, {0.001234L, 3, 5, "0.00123"},  {0.09996L, 3, 4, "0.1000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.text) << c.text;
  EXPECT_EQ(FormatFixed(-12.25L, 6, 1, ','), "-12,2");
}

// ParseReal with ',' accepts only ',' as the decimal mark, so "2.5" fails.
TEST(NumberText, UsesTheGivenSeparator) {
  EXPECT_EQ(FormatGeneral(2.5L, 8, ','), "2,5");
  EXPECT_EQ(FormatGeneral(1.5e-7L, 8, ','), "1,5E-7");
  EXPECT_EQ(ParseReal("2,5", ','), 2.5L);
  EXPECT_FALSE(ParseReal("2.5", ','));
}

// Accepts a sign, a bare leading or trailing point and an exponent. A result too small underflows
// to 0, but a result too large fails. Blanks, inf, nan and hex all fail.
TEST(NumberText, ParsesDecimalNumbersOnly) {
  EXPECT_EQ(ParseReal("12.5"), 12.5L);
  EXPECT_EQ(ParseReal("-3e2"), -300.0L);
  EXPECT_EQ(ParseReal("+1E-2"), 0.01L);
  EXPECT_EQ(ParseReal(".5"), 0.5L);
  EXPECT_EQ(ParseReal("5."), 5.0L);
  EXPECT_EQ(ParseReal("1e-99999"), 0.0L);
  for (const char* bad : {"", "-", ".", "e5", "1e", "1e+", "inf", "nan", "0x10", "1.2.3", " 1", "1 ", "1e99999", "1,5"})
    EXPECT_FALSE(ParseReal(bad)) << bad;
}

// Formatting at 18 digits, parsing and formatting again must give the same text, including
// 1.5e4000, which lies beyond double.
TEST(NumberText, RoundTripsEveryFormattedValue) {
  for (long double v : {1.0L / 7.0L, 123456.789L, 6.02214076e23L, -4.2e-9L, 1.5e4000L}) {
    auto back = ParseReal(FormatGeneral(v, 18));
    ASSERT_TRUE(back);
    EXPECT_EQ(FormatGeneral(*back, 18), FormatGeneral(v, 18));
  }
}

}  // namespace

TEST(NumberText, FastAndGeneralPathsAgree) {
  // Inside the exact range (19 digits, powers up to 27) and just outside it.
  const char* texts[] = {"1234567890123456789",
                         "12345678901234567891",
                         "0.1",
                         "1e27",
                         "1e28",
                         "123e-27",
                         "123e-28",
                         "0.000000000000000000000000001",
                         "9999999999999999999e5",
                         "-0",
                         "0e999999999",
                         "3.14159265358979323846",
                         "100000000000000000000000000000"};
  for (const char* text : texts) {
    auto fast = ParseReal(text);
    ASSERT_TRUE(fast) << text;
    long double reference = 0.0L;
    std::string s(text);
    // std::from_chars into long double is the correctly rounded reference; its result struct is
    // not needed here.
    std::from_chars(s.data(), s.data() + s.size(), reference);
    EXPECT_EQ(*fast, reference) << text;
  }
  EXPECT_EQ(FormatGeneral(-123456789012345678.0L, 18), "-123456789012345678");
  EXPECT_EQ(FormatGeneral(123456789.0L, 9), "123456789");
}

namespace {

// Length is the number of characters read, and 0 means no number, in which case the value is not
// checked. It starts at 99 to prove the call writes it. An exponent mark with no digits ("1e",
// "1e+ 2") fails the whole read; the read does not stop before the 'e'.
TEST(NumberText, ParseRealAtEndsWhereTheNumberEnds) {
  struct Case {
    const char* text;
    size_t length;  // 0: no number
    long double value;
  };
  const Case cases[] = {
      {"12.5 7", 4, 12.5L},
      {"-3e2\r\n4", 4, -300.0L},
      {"+.5e-2,1", 6, 0.005L},
      {"100.875\t100.875\r\n", 7, 100.875L},
      {"7", 1, 7.0L},
      {"0000000000.0000000001x", 21, 1e-10L},
      {"123456789012x", 12, 123456789012.0L},
      {"1e", 0, 0.0L},
      {"1ex", 0, 0.0L},
      {"1e+ 2", 0, 0.0L},
      {"-.", 0, 0.0L},
      {"abc", 0, 0.0L},
      {"1e99999 x", 0, 0.0L},
  };
  for (const Case& c : cases) {
    size_t length = 99;
    const long double value = ParseRealAt(c.text, '.', length);
    EXPECT_EQ(length, c.length) << c.text;
    if (c.length > 0) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  size_t length = 0;
  EXPECT_EQ(ParseRealAt("2,25;", ',', length), 2.25L);
  EXPECT_EQ(length, 4u);
}

// Every count of whole and fraction digits, leading zeros or not, alone or
// with more text after it, reads as the correctly rounded conversion does.
TEST(NumberText, EveryDigitCountReadsAsFromChars) {
  // A fixed seed keeps the random digits, and so any failing text, the same on every run.
  std::mt19937 random(20121);
  // With leadingZeros set, the first half of the digits are '0', which tests skipping of leading
  // zeros.
  auto digits = [&](int count, bool leadingZeros) {
    std::string text;
    for (int i = 0; i < count; ++i)
      text += static_cast<char>('0' + (leadingZeros && i < count / 2 ? 0 : random() % 10));
    return text;
  };
  // A fraction of -1 means no point at all, and 0 means a trailing point such as "12.".
  for (int whole = 0; whole <= 22; ++whole)
    for (int fraction = -1; fraction <= 22; ++fraction)
      for (bool leadingZeros : {false, true}) {
        std::string text = digits(whole, leadingZeros);
        if (fraction >= 0) text += "." + digits(fraction, leadingZeros && whole == 0);
        // Skips texts with no digits at all, such as "" and ".", which are not numbers.
        if (whole + std::max(fraction, 0) == 0) continue;
        if (random() % 3 == 0) text += "e-" + std::to_string(random() % 30);
        long double reference = 0.0L;
        std::from_chars(text.data(), text.data() + text.size(), reference);
        const auto alone = ParseReal(text);
        ASSERT_TRUE(alone) << text;
        EXPECT_EQ(*alone, reference) << text;
        // Whatever follows, the read must stop exactly at the end of the number.
        for (const char* after : {" ", "\t12345678", "\r\n"}) {
          size_t length = 0;
          EXPECT_EQ(ParseRealAt(text + after, '.', length), reference) << text;
          EXPECT_EQ(length, text.size()) << text;
        }
      }
}

// The general format as the C library's exact conversion writes it ("%LG"),
// its exponent in the file's form: no "+", no leading zeros.
std::string LibraryGeneral(long double value, int digits) {
  char text[128];
  std::snprintf(text, sizeof text, "%.*LG", digits, value);
  std::string general(text);
  const size_t e = general.find('E');
  if (e == std::string::npos) return general;
  const bool negative = general[e + 1] == '-';
  const size_t first = general.find_first_not_of('0', e + 2);
  return general.substr(0, e + 1) + (negative ? "-" : "") + general.substr(first);
}

// Random bit patterns across every binary exponent, beyond double's range
// both ways, at every digit count.
TEST(NumberText, GeneralFormatMatchesTheExactConversionEverywhere) {
  std::mt19937_64 random(2012);
  for (int i = 0; i < 200000; ++i) {
    // Setting the top bit makes all 64 significand bits random.
    const auto mantissa = static_cast<long double>(random() | (1ULL << 63));
    // Binary exponents of roughly ±1200 go past double's range on both sides; every 50th value
    // ranges near ±16000, toward long double's limits.
    long double value = std::ldexp(mantissa, static_cast<int>(random() % 2400) - 1200 - 63);
    if (i % 50 == 0) value = std::ldexp(mantissa, static_cast<int>(random() % 32000) - 16000 - 63);
    if (random() % 2) value = -value;
    // Odd runs use 8 digits and even runs use 1 to 21.
    const int digits = i % 2 ? 8 : 1 + static_cast<int>(random() % 21);
    ASSERT_EQ(FormatGeneral(value, digits), LibraryGeneral(value, digits)) << digits;
  }
}

// Values at and a few steps either side of rounding midpoints, where a
// conversion through double would round the other way.
TEST(NumberText, GeneralFormatMatchesTheExactConversionNearMidpoints) {
  std::mt19937_64 random(1012);
  for (int i = 0; i < 100000; ++i) {
    const int digits = i % 2 ? 8 : 1 + static_cast<int>(random() % 16);
    // A value with `digits` random digits plus a final 5 lies halfway between two `digits`-digit
    // results in decimal. The steps of -4 to 4 move it that many representable values up or down
    // with nextafter.
    std::string midpoint(1, static_cast<char>('1' + random() % 9));
    for (int d = 1; d < digits; ++d) midpoint += static_cast<char>('0' + random() % 10);
    midpoint += "5e" + std::to_string(static_cast<int>(random() % 660) - 330);
    long double value = 0.0L;
    std::from_chars(midpoint.data(), midpoint.data() + midpoint.size(), value);
    const int steps = static_cast<int>(random() % 9) - 4;
    for (int s = 0; s < std::abs(steps); ++s) value = std::nextafter(value, steps > 0 ? LDBL_MAX : 0.0L);
    ASSERT_EQ(FormatGeneral(value, digits), LibraryGeneral(value, digits)) << midpoint << " " << steps;
  }
}

// The numbers a project holds lie within some thirty powers of ten of 1,
// where the rounding is found by scaling in long double: random values
// there, and values at and beside midpoints, where a scaled value's
// fraction is a half or within its rounding error of one.
TEST(NumberText, GeneralFormatMatchesTheExactConversionNearOne) {
  std::mt19937_64 random(4012);
  for (int i = 0; i < 100000; ++i) {
    const int digits = i % 4 < 2 ? 8 : 1 + static_cast<int>(random() % 18);
    long double value = 0.0L;
    if (i % 2) {
      const auto mantissa = static_cast<long double>(random() | (1ULL << 63));
      // Binary exponents from -110 to 129 keep values within about thirty powers of ten of 1.
      value = std::ldexp(mantissa, static_cast<int>(random() % 240) - 110 - 63);
    } else {
      std::string midpoint(1, static_cast<char>('1' + random() % 9));
      for (int d = 1; d < digits; ++d) midpoint += static_cast<char>('0' + random() % 10);
      midpoint += "5e" + std::to_string(static_cast<int>(random() % 70) - 35 - digits);
      std::from_chars(midpoint.data(), midpoint.data() + midpoint.size(), value);
      const int steps = static_cast<int>(random() % 9) - 4;
      for (int s = 0; s < std::abs(steps); ++s) value = std::nextafter(value, steps > 0 ? LDBL_MAX : 0.0L);
    }
    if (random() % 2) value = -value;
    ASSERT_EQ(FormatGeneral(value, digits), LibraryGeneral(value, digits)) << digits;
  }
}

// FormatGeneralTo returns the end of the text it wrote, so the text is taken from the buffer start
// to that pointer and must match FormatGeneral's string.
TEST(NumberText, GeneralFormatWritesIntoABufferAsIntoAString) {
  char text[kGeneralTextSize];
  for (const long double value : {-LDBL_TRUE_MIN, -1.0L / 3.0L, 123456789.0L, -0.0L}) {
    const char* const end = FormatGeneralTo(text, value, 21, ',');
    EXPECT_EQ(std::string(static_cast<const char*>(text), end), FormatGeneral(value, 21, ','))
        << FormatGeneral(value, 21);
  }
}

}  // namespace
