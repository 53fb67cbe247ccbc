/*
 * Checks the 1-based string helpers. CharAt gives '\0' outside 1..length. CopyFrom treats 0 as 1
 * and gives "" past the end. The position searches return 0, a caller's default or length+1 when
 * nothing is found, and an empty substring is never found. IsWholeNumber also requires the 32-bit
 * range, and ReplaceAll resumes after each inserted text.
 */
#include "common/string_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(StringHelpers, PositionsAreOneBased) {
  EXPECT_EQ(CharAt("abc", 1), 'a');
  EXPECT_EQ(CharAt("abc", 0), '\0');
  EXPECT_EQ(CharAt("abc", 4), '\0');
  EXPECT_EQ(CopyFrom("abc", 0), "abc");
  EXPECT_EQ(CopyFrom("abc", 2), "bc");
  EXPECT_EQ(CopyFrom("abc", 4), "");
  EXPECT_EQ(CopyFrom("abc", 5), "");
}

TEST(StringHelpers, Searches) {
  // The result counts from the start position. From 3, the "b" at 4 is the second character, so 2
  // is returned; a start of 0 acts like 1.
  EXPECT_EQ(PosFrom("b", "abcb", 3), 2);
  EXPECT_EQ(PosFrom("b", "abcb", 0), 2);
  EXPECT_EQ(PosFrom("a", "abcb", 2), 0);
  EXPECT_EQ(PosFrom("b", "abcb", 9), 0);
  EXPECT_EQ(PosOrDefault("c", "abc", 7), 3);
  EXPECT_EQ(PosOrDefault("x", "abc", 7), 7);
  EXPECT_EQ(PosOrEnd("x", "abc"), 4);
  EXPECT_EQ(PosOrEnd("", "abc"), 4);  // an empty substring is never found
  EXPECT_EQ(PosFrom("", "abc", 1), 0);
}

TEST(StringHelpers, IsWholeNumberWithinThe32BitRange) {
  EXPECT_TRUE(IsWholeNumber(2147483647.0L));
  EXPECT_TRUE(IsWholeNumber(-2147483648.0L));
  EXPECT_FALSE(IsWholeNumber(2147483648.0L));
  EXPECT_FALSE(IsWholeNumber(2.5L));
}

TEST(StringHelpers, ReplaceAllResumesPastTheInsertedText) {
  struct Case {
    const char* text;
    const char* old;
    const char* replacement;
    const char* result;
  };
  // "xaxa" with a→aa gives "xaaxaa", which ends because the search resumes after each insertion.
  const Case cases[] = {
      {"F/F", "F", "lbs", "lbs/lbs"}, {"aa", "a", "b", "ba"},  // the second a directly follows the first replacement
      {"F/F", "F", "F", "F/F"},       {"abc", "", "x", "abc"}, {"xaxa", "a", "aa", "xaaxaa"}, {"", "a", "b", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.old, c.replacement), c.result) << c.text;
}

}  // namespace
