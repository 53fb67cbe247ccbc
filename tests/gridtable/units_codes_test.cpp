/*
 * Tests the unit codes used on the project's tables. UnitsText expands a code into its text in
 * systems 1, 2 and 3, which the table's columns show as English, SI and generic. UnitsFactor gives
 * the factor between two systems, and UnitTermFactor gives it for a single term. A parameterized
 * suite checks every code in kProjectCodes, and two plain tests cover odd corners of the term
 * grammar and the EConvertError raised when an exponent is not a digit.
 */
#include "gridtable/units_codes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"

namespace {

// SI-to-English factors per term. The table's last column combines them by products and quotients,
// and the term tests compare against them exactly.
constexpr long double kLbs = 224.8089237L;
constexpr long double kIn = 39.37007874L;
constexpr long double kMm = 0.03937007874L;
constexpr long double kFt = 3.280839895L;

// One row holds the code, its expected text in systems 1, 2 and 3, and the factor that
// UnitsFactor(2, 1, code) must give.
struct CodeCase {
  const char* code;
  const char* english;
  const char* si;
  const char* generic;
  long double englishPerSi;  // factor from SI to English
};

// Every code on the project's tables.
const CodeCase kProjectCodes[] = {
    {"", "", "", "", 1.0L},
    {"F", "lbs", "kN", "F", kLbs},
    {"F-L", "lbs-in", "kN-m", "F-L", kLbs* kIn},
    {"F-L^2", "lbs-in^2", "kN-m^2", "F-L^2", kLbs* kIn* kIn},
    {"F-L/RAD.", "lbs-in/RAD.", "kN-m/RAD.", "F-L/RAD.", kLbs* kIn},
    {"F/L", "lbs/in", "kN/m", "F/L", kLbs / kIn},
    {"F/L2", "lbs/ft", "kN/m", "F/L", kLbs / kFt},
    {"F/L^2", "lbs/in^2", "kN/m^2", "F/L^2", kLbs / (kIn * kIn)},
    {"F/L^3", "lbs/in^3", "kN/m^3", "F/L^3", kLbs / (kIn * kIn * kIn)},
    {"F/L2^2", "lbs/ft^2", "kN/m^2", "F/L^2", kLbs / (kFt * kFt)},
    {"F/L2^3", "lbs/ft^3", "kN/m^3", "F/L^3", kLbs / (kFt * kFt * kFt)},
    {"L", "in", "m", "L", kIn},
    {"L1", "in", "mm", "L", kMm},
    {"L2", "ft", "m", "L", kFt},
    {"SEE NOTES", "SEE NOTES", "SEE NOTES", "SEE NOTES", 1.0L},
};

class ProjectCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ProjectCodes, TextInEverySystem) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(UnitsText(c.code, 1), c.english);
  EXPECT_EQ(UnitsText(c.code, 2), c.si);
  EXPECT_EQ(UnitsText(c.code, 3), c.generic);
}

TEST_P(ProjectCodes, FactorsBetweenEveryPairOfSystems) {
  const CodeCase& c = GetParam();
  const long double toEnglish = UnitsFactor(2, 1, c.code);
  const long double toSi = UnitsFactor(1, 2, c.code);
  // Each factor is checked as a ratio near 1 after narrowing to double, so a small relative error
  // passes whatever the factor's size; toEnglish times toSi near 1 makes the two directions
  // reciprocal.
  EXPECT_NEAR(static_cast<double>(toEnglish / c.englishPerSi), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(toEnglish * toSi), 1.0, 1e-15);
  // Only the pair of systems 1 and 2 carries a factor: a system with itself, or any pair that
  // includes system 3, must give exactly 1.
  for (int from = 1; from <= 3; ++from)
    for (int to = 1; to <= 3; ++to)
      if (from == to || from == 3 || to == 3) {
        EXPECT_EQ(UnitsFactor(from, to, c.code), 1.0L) << from << to;
      }
}

// Test names use the row index, since gtest accepts only letters, digits and underscores in a
// parameter name and the codes hold '/', '^', '-', spaces or nothing.
INSTANTIATE_TEST_SUITE_P(All, ProjectCodes, ::testing::ValuesIn(kProjectCodes),
                         [](const auto& param) { return "Code" + std::to_string(param.index); });

TEST(UnitsCodes, TermGrammarOddities) {
  EXPECT_EQ(UnitTermFactor("F0"), UnitTermFactor("F"));
  EXPECT_EQ(UnitTermFactor("L0"), UnitTermFactor("L"));
  // "F3" is F0 followed by the separator "3".
  EXPECT_EQ(UnitTermFactor("F3"), kLbs);
  // An exponent applies only to its own term, and '-' multiplies terms: the result is kLbs squared
  // times kIn.
  EXPECT_EQ(UnitTermFactor("F^2-L"), kLbs * kLbs * kIn);
  EXPECT_EQ(UnitTermFactor("L3"), 1.0L);
  EXPECT_EQ(UnitTermFactor("F6"), 68.364249L);
  EXPECT_EQ(UnitTermFactor("RAD."), 1.0L);
  // The text expansion knows only its ten tokens.
  EXPECT_EQ(UnitsText("F0", 1), "lbs0");
  EXPECT_EQ(UnitsText("F4/F5", 2), "Mg/sec");
}

TEST(UnitsCodes, ExponentThatIsNoDigitFailsWithConversionError) {
  EXPECT_THROW(UnitTermFactor("F^"), EConvertError);
  EXPECT_THROW(UnitTermFactor("L2x"), EConvertError);
  EXPECT_THROW(UnitsFactor(1, 1, "F/L2x"), EConvertError);
  // The message quotes the text after '^', and the quotes are empty when nothing follows it.
  for (const auto& [code, message] :
       {std::pair{"F^", "'' is not a valid integer value"}, {"F^x", "'x' is not a valid integer value"}}) {
    try {
      UnitTermFactor(code);
      ADD_FAILURE() << code;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), message) << code;
    }
  }
}

}  // namespace
