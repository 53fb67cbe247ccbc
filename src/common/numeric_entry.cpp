/*
 * Holds the bounds, the integer rule and the exit validation shared by the numeric fields, and
 * leaves the text, its display and the accepted value to the field's virtual hooks. Number
 * evaluates the field's text again on every call, so each setter that compares against it can
 * raise the evaluator's errors. Validate clears EntryValid and fires the exit hook, then Judge
 * tests the integer rule, the lower bound and the upper bound in that order.
 */
#include "common/numeric_entry.h"

#include <algorithm>
#include <cmath>

#include "common/evaluator.h"
#include "common/unit_system.h"

namespace {

constexpr long double kIntLow = -2147483648.0L;
constexpr long double kIntHigh = 2147483647.0L;

}  // namespace

long double NumericEntry::Number() { return EvaluateExpression(EntryText()); }

void NumericEntry::SetNumber(long double value) {
  // Clamps against the upper bound first, so if the bounds ever crossed, the lower bound would
  // win.
  value = std::min(value, maxVal_);
  value = std::max(value, minVal_);
  ShowText(ValueText(value));
}

void NumericEntry::SetMaxVal(long double value) {
  // Raising the value to minVal_ first keeps the upper bound from falling below the lower one.
  value = std::max(value, minVal_);
  if (integerOnly_) value = std::clamp(value, kIntLow, kIntHigh);
  if (Number() > value) SetNumber(value);
  maxVal_ = value;
}

void NumericEntry::SetMinVal(long double value) {
  value = std::min(value, maxVal_);
  if (integerOnly_) value = std::clamp(value, kIntLow, kIntHigh);
  // minVal_ is assigned before SetNumber, so the reset clamps against the new bound.
  minVal_ = value;
  if (value > Number()) SetNumber(value);
}

void NumericEntry::SetIntegerOnly(bool value) {
  integerOnly_ = value;
  // Turning the rule off leaves both bounds as they are; turning it on re-runs both setters only
  // to clamp them.
  if (!value) return;
  SetMaxVal(maxVal_);
  SetMinVal(minVal_);
}

void NumericEntry::SetUnits(int value) {
  units_ = ClampUnitSystem(value);
  UpdateLabel();
}

void NumericEntry::SetUnitsString(const std::string& value) {
  unitsString_ = value;
  UpdateLabel();
}

void NumericEntry::SetCaption(const std::string& value) {
  caption_ = value;
  UpdateLabel();
}

std::string NumericEntry::LabelText() const {
  if (unitsString_.empty()) return caption_;
  return caption_ + " (" + UnitNames() + ")";
}

std::optional<std::string> NumericEntry::Validate() {
  entryValid_ = false;
  FireExit();
  try {
    return Judge();
  } catch (const EAssignError& e) {
    if (integerOnly_) return "Entry must be a valid integer.";
    return e.Message();
  } catch (const Exception& e) {
    return e.Message();
  }
}

std::optional<std::string> NumericEntry::Judge() {
  long double n = Number();
  if (integerOnly_ && n != std::trunc(n)) return "Entry must be an integer.";
  if (n < minVal_) {
    SetNumber(minVal_);
    return "Entry must be greater than or equal to " + BoundText(minVal_);
  }
  // Written as a negation so that a NaN result, which fails every comparison, is rejected here
  // too.
  if (!(n <= maxVal_)) {
    SetNumber(maxVal_);
    return "Entry must be less than or equal to " + BoundText(maxVal_);
  }
  AcceptEntry(n);
  entryValid_ = true;
  return std::nullopt;
}
