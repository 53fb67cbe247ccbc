/*
 * Converts cell values to and from text: whole numbers print as decimal text, and text the
 * evaluator cannot read raises EAssignError that says whether the entry was blank.
 */
#include "gridtable/cell_entry.h"

#include "common/evaluator.h"
#include "common/format_text.h"
#include "platform/errors.h"

std::string IntText(int value) { return Format("%d", value); }

long double EvaluateEntry(const std::string& text) {
  try {
    return EvaluateExpression(text);
  } catch (const EConvertError&) {
    if (text.empty()) throw EAssignError("Entry cannot be blank.");
    throw EAssignError(text + " is not a valid number.");
  }
}

std::string BetweenText(int low, int high) { return Format("Entry must be between %d and %d.", low, high); }
