/*
 * Checks the text helpers behind the entry fields. ExpandUnits turns unit codes into English names
 * for units 1 and SI names for units 2, and leaves them as written for 3. PlainUnitNames does the
 * same for combo labels. FormatDataNumber writes a field's value in hex or decimal.
 */
#include "common/entry_text.h"

#include <gtest/gtest.h>

namespace {

struct UnitsCase {
  const char* code;
  const char* english;
  const char* si;
};

TEST(EntryText, ExpandsUnitCodes) {
  // A code's digit picks the unit: L is in, L2 is ft, F is lbs, F1 is kips and F2 is tons. Text
  // without a code, such as "deg." or "in", passes through unchanged.
  const UnitsCase cases[] = {
      {"F/L2^2", "lbs/ft^2", "kN/m^2"},
      {"F/L^2", "lbs/in^2", "kN/m^2"},
      {"L", "in", "m"},
      {"F1/F", "kips/F", "kN/F"},  // only the first force code found is named
      {"F-L1", "lbs-in", "kN-mm"},
      {"F4", "lb-sec2/in", "Mg"},
      {"F6/L3", "slug/rad", "Mg/rad"},
      {"F5", "sec", "sec"},
      {"F2/L2", "tons/ft", "kN/m"},
      {"deg.", "deg.", "deg."},
      {"in", "in", "in"},
      {"L2/L", "ft/L", "m/L"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpandUnits(c.code, 1), c.english) << c.code;
    EXPECT_EQ(ExpandUnits(c.code, 2), c.si) << c.code;
    EXPECT_EQ(ExpandUnits(c.code, 3), c.code) << c.code;
  }
}

TEST(EntryText, ComboNamesOnlyTheLetters) {
  // Unlike ExpandUnits, which names L2 as ft, this keeps the digit after the letter's base name,
  // giving "in2".
  EXPECT_EQ(PlainUnitNames("F/L2", 1), "lbs/in2");
  EXPECT_EQ(PlainUnitNames("F/L2", 2), "kN/m2");
  EXPECT_EQ(PlainUnitNames("F/L2", 3), "F/L2");
}

TEST(EntryText, FormatsFieldNumbers) {
  EXPECT_EQ(FormatDataNumber(true, 255), "$00FF");
  // 2.5 rounds to the even 2, and -2 is shown as its 64-bit two's complement.
  EXPECT_EQ(FormatDataNumber(true, 2.5L), "$0002");  // halves to even
  EXPECT_EQ(FormatDataNumber(true, 0x12345), "$12345");
  EXPECT_EQ(FormatDataNumber(true, -2), "$FFFFFFFFFFFFFFFE");
  EXPECT_EQ(FormatDataNumber(false, 1.0L / 3), "0.333333333333333333");
  // Negative zero prints as "0", and large values use E notation without a plus sign.
  EXPECT_EQ(FormatDataNumber(false, -0.0L), "0");
  EXPECT_EQ(FormatDataNumber(false, 2.5e20L), "2.5E20");
}

}  // namespace
