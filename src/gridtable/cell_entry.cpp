#include "gridtable/cell_entry.h"

#include <charconv>
#include <cmath>

#include "common/errors.h"
#include "common/evaluator.h"
#include "gridtable/grid_errors.h"

std::string IntText(int value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void RaiseListIndexError(int index) {
  throw EListError("List index out of bounds (" + IntText(index) + ")");
}

long double EvaluateEntry(const std::string& text) {
  try {
    return EvaluateExpression(text);
  } catch (const EConvertError&) {
    if (text.empty()) throw EAssignError("Entry cannot be blank.");
    throw EAssignError(text + " is not a valid number.");
  }
}

void CheckFinite(long double value) {
  if (std::isnan(value)) throw EInvalidOp(kInvalidOpText);
  if (std::isinf(value)) throw EOverflow(kOverflowText);
}

std::string BetweenText(int low, int high) {
  return "Entry must be between " + IntText(low) + " and " + IntText(high) + ".";
}
