#pragma once
// The arithmetic expression evaluator that reads every number the user
// types. It rewrites text: parentheses are replaced by the text of their
// value, the flat rest is reduced in precedence passes, and every
// intermediate result is written back as text (18 significant digits, the
// user's decimal separator from DecimalSeparator()).
//
// Entry errors raise EAssignError ("Entry could not be evaluated:" CR
// detail); arithmetic failures raise EZeroDivide, EOverflow or EInvalidOp.
// No result is ever infinite or NaN.

#include <string>
#include <string_view>

#include "platform/errors.h"

KORVEN_EXCEPTION(EAssignError, Exception);

long double EvaluateExpression(const std::string& text);

// One operand: a constant, a function application, a factorial, a hex or a
// decimal number.
long double EvaluateOperand(const std::string& operand);

// True when text is, ignoring case, one of the evaluator's function names.
bool IsFunctionName(std::string_view text);

long double Factorial(long double x);

// The text of an intermediate result: general format, 18 significant
// digits, the user's decimal separator, no "+" in the exponent.
std::string NumberText(long double value);
