// One operand of an expression: constants, functions, factorial, hex and
// decimal numbers.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "common/checked_math.h"
#include "common/decimal_separator.h"
#include "common/evaluator.h"
#include "common/evaluator_error.h"
#include "common/number_text.h"
#include "common/utility.h"

namespace {

long double ArcTanh(long double x) {
  if (std::fabs(x) == 1.0L) throw EZeroDivide(kZeroDivideText);
  return std::atanh(x);
}

long double Round(long double x) { return static_cast<long double>(RoundToInt64(x)); }

struct Function {
  std::string_view name;
  long double (*apply)(long double);
};

// Tried in this order; the first name that starts the operand wins, so the
// longer names come before their prefixes. Results are checked where they
// are applied: a NaN is an invalid operation, an infinity an overflow.
constexpr std::array<Function, 24> kFunctions{{
    {"arctanh", ArcTanh},
    {"arctan", [](long double x) { return std::atan(x); }},
    {"cotan", [](long double x) { return CheckedDivide(1.0L, std::tan(x)); }},
    {"tanh", [](long double x) { return std::tanh(x); }},
    {"tan", [](long double x) { return std::tan(x); }},
    {"arccosh", [](long double x) { return std::acosh(x); }},
    {"arccos", [](long double x) { return std::acos(x); }},
    {"cosh", [](long double x) { return std::cosh(x); }},
    {"cos", [](long double x) { return std::cos(x); }},
    {"sec", [](long double x) { return CheckedDivide(1.0L, std::cos(x)); }},
    {"arcsinh", [](long double x) { return std::asinh(x); }},
    {"arcsin", [](long double x) { return std::asin(x); }},
    {"sinh", [](long double x) { return std::sinh(x); }},
    {"sin", [](long double x) { return std::sin(x); }},
    {"csc", [](long double x) { return CheckedDivide(1.0L, std::sin(x)); }},
    {"abs", [](long double x) { return std::fabs(x); }},
    {"frac", FracOf},
    {"int", [](long double x) { return std::trunc(x); }},
    {"ln", CheckedLn},
    {"round", Round},
    {"ceil", [](long double x) { return std::ceil(x); }},
    {"floor", [](long double x) { return std::floor(x); }},
    {"log", CheckedLog10},
    {"sqrt", [](long double x) { return std::sqrt(x); }},
}};

const Function* LeadingFunction(std::string_view text) {
  if (text.empty() || text[0] < 'a' || text[0] > 'z') return nullptr;  // numbers, quickly
  for (const Function& f : kFunctions)
    if (text.starts_with(f.name)) return &f;
  return nullptr;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

long double HexValue(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) RaiseEntryError("invalid use of $ (hex function)");
  std::uint32_t value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      RaiseEntryError("invalid use of $ (hex function)");
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return static_cast<std::int32_t>(value);
}

// A constant, a hex or a decimal number: the operand once its functions and
// factorials are peeled off.
long double PlainValue(std::string_view text) {
  if (text == "pi") return std::numbers::pi_v<long double>;
  if (text == "-pi") return -std::numbers::pi_v<long double>;
  if (text == "e") return std::numbers::e_v<long double>;
  if (text == "-e") return -std::numbers::e_v<long double>;
  if (text.starts_with('$')) return HexValue(text.substr(1));
  auto value = ParseReal(text, DecimalSeparator());
  if (!value) RaiseEntryError("invalid character(s) in expression");
  return *value;
}

}  // namespace

bool IsFunctionName(std::string_view text) {
  for (const Function& f : kFunctions) {
    if (f.name.size() != text.size()) continue;
    bool same = true;
    for (size_t i = 0; same && i < text.size(); ++i) same = Lower(text[i]) == f.name[i];
    if (same) return true;
  }
  return false;
}

long double Factorial(long double x) {
  if (x != std::trunc(x)) RaiseEntryError("! (factoral) applicable to integers only");
  long double result = 1.0L;
  // Each step is checked, so a huge argument overflows within a few steps.
  for (long double n = std::fabs(x); n > 1.0L; n -= 1.0L) result = Checked(result * n);
  return x < 0.0L ? -result : result;
}

// Functions and "!" nest (sinsin1 is sin(sin(1)), sin3! is sin(3!)); they
// are peeled off in a loop and applied innermost first, so a long chain
// cannot exhaust the stack.
long double EvaluateOperand(const std::string& operand) {
  std::string_view rest = operand;
  std::string normal;  // only built when "--" pairs or capitals need it
  if (rest.find("--") != std::string_view::npos ||
      std::any_of(rest.begin(), rest.end(), [](char c) { return c != Lower(c); })) {
    normal = operand;
    for (size_t pair; (pair = normal.find("--")) != std::string::npos;) normal.erase(pair, 2);
    for (char& c : normal) c = Lower(c);
    rest = normal;
  }

  std::vector<const Function*> outer;  // nullptr stands for "!"
  for (;;) {
    if (rest == "pi" || rest == "-pi" || rest == "e" || rest == "-e") break;
    if (const Function* f = LeadingFunction(rest)) {
      outer.push_back(f);
      rest.remove_prefix(f->name.size());
    } else if (rest.ends_with('!')) {
      outer.push_back(nullptr);
      rest.remove_suffix(1);
    } else {
      break;
    }
  }
  long double value = PlainValue(rest);
  for (auto it = outer.rbegin(); it != outer.rend(); ++it)
    value = *it ? Checked((*it)->apply(value)) : Factorial(value);
  return value;
}
