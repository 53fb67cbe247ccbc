#pragma once
// Text of cells and what the user types into them.

#include <string>

// Decimal text of a whole number.
std::string IntText(int value);

// The value of typed text; a text the evaluator cannot read as a number
// raises EAssignError ("Entry cannot be blank." or "<text> is not a valid
// number."). Its own entry and arithmetic errors pass unchanged.
long double EvaluateEntry(const std::string& text);

// "Entry must be between %d and %d." filled in.
std::string BetweenText(int low, int high);
