/*
 * Checks that EvaluateExpression turns entry text into a long double with this grammar's
 * precedence, unary minus, factorial, hex, constants and functions, and that it compares each
 * result exactly. Bad entries raise EAssignError with a fixed prefix and a detail line, while
 * arithmetic failures raise EZeroDivide, EOverflow or EInvalidOp instead. Further tests bound the
 * time and stack depth of long inputs, switch the decimal separator through a scope guard that
 * restores it, and tie NumberText to FormatGeneral with 18 digits. IsFunctionName is checked for
 * whole-name, case-blind matches.
 */
#include "common/evaluator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "common/decimal_separator.h"
#include "common/number_text.h"

namespace {

// Long double constants, so "pi" and "e" are compared at the evaluator's full precision rather
// than double's.
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kE = std::numbers::e_v<long double>;

// Keeps the compiler from folding library calls, so expected values come
// from the same maths library as the evaluator's.
long double Opaque(long double x) {
  volatile long double v = x;
  return v;
}

// One entry and the exact value it must give; EXPECT_EQ allows no tolerance.
struct ValueCase {
  const char* text;
  long double value;
};

TEST(Evaluator, ComputesValues) {
  // Worked cases: "2^3^2" is 64, so ^ groups left, (2^3)^2, not 2^9. "-2^2" is 4, so the unary
  // minus binds before ^. In "1+2=3&1", 3&1 gives 1 and then 3=1 gives 0. "$FFFFFFFF" reads as a
  // signed 32-bit -1. "round(2.5)" is 2 and "round(3.5)" is 4, which is ties to even. In "(1/3)*3"
  // the group is written back as 0.333333333333333333, and times 3 that is 0.999999999999999999.
  const ValueCase cases[] = {
      // precedence and associativity
      {"1+2*3", 7},
      {"2^3^2", 64},
      {"8-2-1", 5},
      {"8/2/2", 2},
      {"2*3-4", 2},
      {"10/4", 2.5L},
      {"3*(2-5)^2", 27},
      {"1+2=3&1", 0},
      {"0|1&0", 0},
      // unary and binary minus
      {"-2^2", 4},
      {"2^-1", 0.5L},
      {"2^-2", 0.25L},
      {"2*-3", -6},
      {"3--5", 8},
      {"--5", 5},
      {"---5", -5},
      {"3---5", -2},
      {"-(2+3)", -5},
      {"-(0-5)", 5},
      // blanks go first and replaced values join their neighbours
      {"2 5", 25},
      {"2\t+ 3", 5},
      {"2(3)", 23},
      {"(2)(3)", 23},
      // logic and modulo
      {"7%3", 1},
      {"-7%3", -1},
      {"7.9%2", 1},
      {"2&3", 1},
      {"0&1", 0},
      {"1&0", 0},
      {"0|5", 1},
      {"0|0", 0},
      {"1|x", 1},
      {"1+1=2", 1},
      {"2=3", 0},
      // factorial and hex
      {"3!", 6},
      {"-3!", -6},
      {"0!", 1},
      {"3!!", 720},
      {"$ff", 255},
      {"$FFFFFFFF", -1},
      {"$7fffffff", 2147483647},
      {"$0", 0},
      // constants and functions, a minus after a function name
      {"PI", kPi},
      {"pi", kPi},
      {"-pi", -kPi},
      {"e", kE},
      {"-E", -kE},
      {"sin(0-1)", std::sin(Opaque(-1))},
      {"sin-1", std::sin(Opaque(-1))},
      {"sinsin1", std::sin(std::sin(Opaque(1)))},
      {"SIN3!", std::sin(Opaque(6))},
      {"abs(0-3)", 3},
      {"round(2.5)", 2},
      {"round(3.5)", 4},
      {"round(0-2.5)", -2},
      {"frac(0-2.75)", -0.75L},
      {"int(1E30)", 1e30L},
      {"ceil(3E9+0.5)", 3000000001.0L},
      {"floor(0-3E9-0.5)", -3000000001.0L},
      {"sqrt(16)", 4},
      {"log(1000)", std::log10(Opaque(1000))},
      {"ln(2)", std::log(Opaque(2))},
      {"arctanh(0.5)", std::atanh(Opaque(0.5L))},
      {"cotan(1)", 1.0L / std::tan(Opaque(1))},
      {"4^0.5", 2},
      {"0^0", 1},
      {"0^2", 0},
      // exponent notation; intermediate text has no "+" and 18 digits
      {"1E5", 1e5L},
      {"1e-5", 1e-5L},
      {"(1E20)*2", 2e20L},
      {"(1E-20)*2", 2e-20L},
      {"1/3", 0.333333333333333333L},
      // a remainder keeps all its digits; parentheses write it back with 18
      {"9000000000000000001%9100000000000000000=9000000000000000001", 1},
      {"(9000000000000000001%9100000000000000000)=9000000000000000001", 0},
      {"(1/3)*3", 0.999999999999999999L},
      {"(0-0)", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(EvaluateExpression(c.text), c.value) << c.text;
  // -0 and +0 compare equal, so EXPECT_EQ cannot tell them apart; signbit shows that "(0-0)" gives
  // positive zero.
  EXPECT_FALSE(std::signbit(EvaluateExpression("(0-0)")));
}

struct MessageCase {
  const char* text;
  const char* detail;
};

// "()" and "2*()" count as blank, but "   " counts as invalid. "(3" reports bad characters, not
// unmatched parentheses. A leading or doubled "+" is rejected, and so is "1E+5".
TEST(Evaluator, ReportsEntryErrors) {
  const char* blank = "entry cannot be blank";
  const char* parens = "() (parentheses) do not match";
  const char* invalid = "invalid expression";
  const char* chars = "invalid character(s) in expression";
  const char* hex = "invalid use of $ (hex function)";
  const char* fact = "! (factoral) applicable to integers only";
  const MessageCase cases[] = {
      {"", blank},
      {"()", blank},
      {"( )", blank},
      {"2*()", blank},
      {"   ", invalid},
      {"3)", parens},
      {")(", parens},
      {"(3", chars},
      {"3+", invalid},
      {"3*", invalid},
      {"+3", chars},
      {"2++3", chars},
      {"1E+5", chars},
      {"0|x", chars},
      {"abc", chars},
      {"e-1", chars},
      {"2*sin(0-1)", chars},
      {"-sin(1)", chars},
      {"cosec(1)", chars},
      {"sin", chars},
      {"inf", chars},
      {"nan", chars},
      {"0x10", chars},
      {"1,5", chars},
      {"1E5000", chars},
      {"-$ff", chars},
      {"$", hex},
      {"$g", hex},
      {"$100000000", hex},
      {"$-1", hex},
      {"3.5!", fact},
      {"pi!", fact},
      // bytes outside printable ASCII, the evaluator's old minus mark among them
      {"2\x9B"
       "3",
       chars},
      {"1\x01", chars},
      {"\xE9", chars},
      {"5\x7F", chars},
      {"1\n", chars},
  };
  for (const auto& c : cases) {
    try {
      EvaluateExpression(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EAssignError& e) {
      // Every message is the same prefix, a carriage return, then the detail for that case.
      EXPECT_EQ(e.Message(), std::string("Entry could not be evaluated:\r") + c.detail) << c.text;
    }
  }
}

// Passes only when E is raised. E is caught before Exception so that, when E derives from it, the
// narrower handler matches first; any other Exception is reported with its message.
template <class E>
void ExpectArithmetic(const char* text) {
  try {
    EvaluateExpression(text);
    ADD_FAILURE() << "no error for " << text;
  } catch (const E&) {
  } catch (const Exception& e) {
    ADD_FAILURE() << text << " raised " << e.Message();
  }
}

// Poles such as ln(0), cotan(0) and arctanh(±1) raise the divide-by-zero class. 1754! stays finite
// while 1755! overflows. "1E-5000" underflows to 0 without an error.
TEST(Evaluator, RaisesArithmeticErrorsNotEntryErrors) {
  for (const char* t :
       {"1/0", "5%0", "ln(0)", "log(0)", "0^(0-1)", "0^(0-0.5)", "cotan(0)", "csc(0)", "arctanh(1)", "arctanh(0-1)"})
    ExpectArithmetic<EZeroDivide>(t);
  for (const char* t : {"1755!", "1E308!", "0-1E308!", "1E4000*1E4000", "1E4932+1E4932", "10^5000", "0.5^(0-20000)",
                        "sinh(20000)", "cosh(20000)", "2^16384", "1E4000/1E-4000"})
    ExpectArithmetic<EOverflow>(t);
  for (const char* t : {"0/0", "sqrt(0-1)", "ln(0-1)", "log(0-2)", "arcsin(2)", "arccos(0-2)", "arccosh(0)",
                        "arctanh(2)", "(0-2)^0.5", "(0-2)^3E9", "1E30%2", "2%1E30", "round(1E19)"})
    ExpectArithmetic<EInvalidOp>(t);
  EXPECT_TRUE(std::isfinite(EvaluateExpression("1754!")));
  EXPECT_EQ(EvaluateExpression("1E-5000"), 0);
}

// The 100 ms bound fails if the factorial of an enormous argument is computed step by step before
// the overflow is seen.
TEST(Evaluator, HugeFactorialFailsAtOnce) {
  auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(EvaluateExpression("1E4000!"), EOverflow);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

// 3!! is already 720, so 100000 factorials overflow. 20000 nested sine names must evaluate without
// raising, which each extra name of recursion would put at risk.
TEST(Evaluator, LongChainsDoNotExhaustTheStack) {
  EXPECT_THROW(EvaluateExpression("3" + std::string(100000, '!')), EOverflow);
  std::string sines;
  for (int i = 0; i < 20000; ++i) sines += "sin";
  EXPECT_NO_THROW(EvaluateExpression(sines + "1"));
}

// Saves the current separator, sets a new one and puts the old one back in the destructor, so
// later tests see the original even when an ASSERT leaves the test early.
class WithSeparator {
 public:
  explicit WithSeparator(char separator) : old_(DecimalSeparator()) { SetDecimalSeparator(separator); }
  ~WithSeparator() { SetDecimalSeparator(old_); }

 private:
  char old_;
};

// With ',' in force, "1.5" is no longer a number and raises EAssignError.
TEST(Evaluator, UsesTheUsersDecimalSeparator) {
  WithSeparator comma(',');
  EXPECT_EQ(EvaluateExpression("1,5*2"), 3);
  EXPECT_EQ(EvaluateExpression("(1/4)*2"), 0.5L);  // the rewritten 0,25 is read back
  EXPECT_EQ(NumberText(0.25L), "0,25");
  EXPECT_THROW(EvaluateExpression("1.5"), EAssignError);
}

// NumberText writes -0 as "0" and writes exponents as "1E18" and "2.5E-7", with no "+" and no
// leading zeros.
TEST(Evaluator, NumberTextIsGeneralFormatWith18Digits) {
  for (long double v : {0.0L, -0.0L, 7.0L, -42.0L, 1e17L, 999999999999999999.0L, -999999999999999999.0L, 1e18L, -1e18L,
                        123456789012345678901.0L, 0.5L, 1.0L / 3, 2.5e-7L, -1e-4L})
    EXPECT_EQ(NumberText(v), FormatGeneral(v, 18)) << FormatGeneral(v, 18);
  EXPECT_EQ(NumberText(-0.0L), "0");
  EXPECT_EQ(NumberText(1e18L), "1E18");
  EXPECT_EQ(NumberText(2.5e-7L), "2.5E-7");
}

// Matching ignores case ("SIN", "Sqrt") but takes whole names only, so "si", "sine" and "2*sin"
// fail.
TEST(Evaluator, NamesItsFunctions) {
  for (const char* name : {"arctanh", "SIN", "Sqrt", "log", "ceil", "frac"}) EXPECT_TRUE(IsFunctionName(name)) << name;
  for (const char* name : {"", "si", "sine", "exp", "2*sin", "cosec"}) EXPECT_FALSE(IsFunctionName(name)) << name;
}

}  // namespace
