#include "common/evaluator.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/checked_math.h"
#include "common/decimal_separator.h"
#include "common/evaluator_error.h"
#include "common/number_text.h"

void RaiseEntryError(const char* detail) {
  throw EAssignError(std::string("Entry could not be evaluated:\r") + detail);
}

namespace {

std::string IntegerText(std::int64_t value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

}  // namespace

std::string NumberText(long double value) { return FormatGeneral(value, 18, DecimalSeparator()); }

namespace {

// Binary minus is told apart from unary minus while splitting, so it never
// needs a mark inside the text.
enum class Op : char {
  Power = '^',
  Times = '*',
  Divide = '/',
  Modulo = '%',
  And = '&',
  Plus = '+',
  Minus = '-',
  Or = '|',
  Equal = '=',
};

// An operand's text; a canonical one is the number text of its own value
// (a result written back), so writing its value back again gives the same
// text: 18 digits always survive the trip through the 64-bit significand.
struct Operand {
  std::string text;
  bool canonical = false;
};

struct FlatExpression {
  std::vector<Operand> operands;
  std::vector<Op> operators;
};

bool IsOperatorChar(char c) {
  switch (c) {
    case '^':
    case '*':
    case '/':
    case '%':
    case '&':
    case '+':
    case '|':
    case '=': return true;
    default: return false;
  }
}

// A minus is unary at the start, right after a whole-text function name,
// or after an operator, "~", an exponent letter or another minus.
bool IsUnaryMinus(const std::string& text, size_t pos) {
  if (pos == 0) return true;
  char before = text[pos - 1];
  switch (before) {
    case '%':
    case '&':
    case '*':
    case '+':
    case '/':
    case '=':
    case '^':
    case '|':
    case '~':
    case 'E':
    case 'e':
    case '-': return true;
    default: return IsFunctionName(std::string_view(text).substr(0, pos));
  }
}

FlatExpression Split(const std::string& text) {
  FlatExpression flat;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!IsOperatorChar(c) && !(c == '-' && !IsUnaryMinus(text, i))) continue;
    flat.operands.push_back({text.substr(start, i - start)});
    flat.operators.push_back(static_cast<Op>(c));
    start = i + 1;
  }
  // Text ending in an operator has no last operand.
  if (start < text.size()) flat.operands.push_back({text.substr(start)});
  return flat;
}

Operand Truth(bool value) { return {value ? "1" : "0", true}; }

Operand Result(long double value) { return {NumberText(value), true}; }

Operand Remainder(long double left, long double right) {
  std::int64_t l = WholeToInt64(std::trunc(left));
  std::int64_t r = WholeToInt64(std::trunc(right));
  if (r == 0) throw EZeroDivide(kZeroDivideText);
  // INT64_MIN % -1 traps; its remainder is 0.
  std::int64_t remainder = r == -1 ? 0 : l % r;
  // All the digits of the integer are written, beyond the 18 of number text.
  return {IntegerText(remainder), remainder > -1000000000000000000 && remainder < 1000000000000000000};
}

Operand Apply(Op op, const Operand& leftOperand, const Operand& rightOperand) {
  long double left = EvaluateOperand(leftOperand.text);
  if (op == Op::Or && left != 0.0L) return Truth(true);  // the right side is never looked at
  long double right = EvaluateOperand(rightOperand.text);
  switch (op) {
    case Op::Power: return Result(CheckedPower(left, right));
    case Op::Times: return Result(Checked(left * right));
    case Op::Divide: return Result(CheckedDivide(left, right));
    case Op::Modulo: return Remainder(left, right);
    case Op::And: return Truth(left != 0.0L && right != 0.0L);
    case Op::Plus: return Result(Checked(left + right));
    case Op::Minus: return Result(Checked(left - right));
    case Op::Or: return Truth(right != 0.0L);
    case Op::Equal: return Truth(left == right);
  }
  return {};
}

int PassOf(Op op) {
  switch (op) {
    case Op::Power: return 1;
    case Op::Times:
    case Op::Divide:
    case Op::Modulo:
    case Op::And: return 2;
    case Op::Plus:
    case Op::Minus:
    case Op::Or: return 3;
    case Op::Equal: return 4;
  }
  return 0;
}

// The one operand a text reduces to.
Operand Reduce(const std::string& text);

Operand ReduceFlat(const std::string& text) {
  FlatExpression flat = Split(text);
  if (flat.operands.size() != flat.operators.size() + 1) RaiseEntryError("invalid expression");
  for (int pass = 1; pass <= 4; ++pass) {
    for (size_t i = 0; i < flat.operators.size();) {
      if (PassOf(flat.operators[i]) != pass) {
        ++i;
        continue;
      }
      flat.operands[i] = Apply(flat.operators[i], flat.operands[i], flat.operands[i + 1]);
      flat.operands.erase(flat.operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      flat.operators.erase(flat.operators.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return std::move(flat.operands.front());
}

Operand Reduce(const std::string& text) {
  if (text.empty()) RaiseEntryError("entry cannot be blank");
  std::string flat;
  flat.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    // Only printable ASCII can be part of an expression.
    if (c < 0x21 || c > 0x7E) RaiseEntryError("invalid character(s) in expression");
    flat += c;
  }
  // Innermost parentheses first; each pair becomes the text of its value.
  for (size_t close; (close = flat.find(')')) != std::string::npos;) {
    size_t open = flat.rfind('(', close);
    if (open == std::string::npos) RaiseEntryError("() (parentheses) do not match");
    Operand inner = Reduce(flat.substr(open + 1, close - open - 1));
    if (!inner.canonical) inner.text = NumberText(EvaluateOperand(inner.text));
    flat.replace(open, close - open + 1, inner.text);
  }
  return ReduceFlat(flat);
}

}  // namespace

long double EvaluateExpression(const std::string& text) { return EvaluateOperand(Reduce(text).text); }
