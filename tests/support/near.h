/*
 * Checks that two long double values lie within a bound of each other without narrowing them to
 * double. On failure it reports each expression, both values, their difference and the bound, to
 * 21 significant digits.
 */
#pragma once
// EXPECT_NEAR for long double values: GoogleTest's own takes doubles and
// would round the values and the bound before comparing them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/number_text.h"

namespace testsupport {

inline std::string NearText(long double value) {
  // NaN and the infinities are spelled out instead of being formatted.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return FormatGeneral(value, 21);
}

inline ::testing::AssertionResult LongDoubleNear(const char* expression1, const char* expression2,
                                                 const char* boundExpression, long double value1, long double value2,
                                                 long double bound) {
  const long double difference = std::fabs(value1 - value2);
  // A NaN difference never compares as within the bound, so a NaN value, or two equal infinities,
  // always fails.
  if (difference <= bound) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << expression1 << " is " << NearText(value1) << ", " << expression2 << " is "
                                       << NearText(value2) << ": they differ by " << NearText(difference)
                                       << ", more than " << boundExpression << " (" << NearText(bound) << ")";
}

}  // namespace testsupport

// The predicate form passes the expression texts along, so the failure message names them.
#define EXPECT_LONG_DOUBLE_NEAR(value1, value2, bound) \
  EXPECT_PRED_FORMAT3(::testsupport::LongDoubleNear, value1, value2, bound)
