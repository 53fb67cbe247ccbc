#pragma once
// The window-free half of a numeric entry field: bounds, the integer rule,
// the unit system, the label text and the exit validation. The field
// supplies its text and how it shows values.

#include <optional>
#include <string>

#include "common/unit_system.h"

class NumericEntry {
 public:
  // Just below the largest finite 80-bit real (exponent 7FFE, significand
  // FFFFFFFFFFFFFFB0): a field without bounds accepts every finite number.
  static constexpr long double kNoBound = 1.1897314953572317599E4932L;

  virtual ~NumericEntry() = default;

  // The text evaluated; raises the evaluator's errors.
  long double Number();
  // Clamped into MinVal .. MaxVal, then shown.
  void SetNumber(long double value);

  long double MinVal() const { return minVal_; }
  long double MaxVal() const { return maxVal_; }
  // Both read the current Number, so they raise the errors of a bad text.
  void SetMinVal(long double value);
  void SetMaxVal(long double value);
  bool IntegerOnly() const { return integerOnly_; }
  // Turning it on brings both bounds into the 32-bit integer range.
  void SetIntegerOnly(bool value);
  int Units() const { return units_; }
  void SetUnits(int value);  // kept within 1 .. 3
  const std::string& UnitsString() const { return unitsString_; }
  void SetUnitsString(const std::string& value);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  bool EntryValid() const { return entryValid_; }

  // Caption, followed by the unit names in parentheses when there is a
  // units code.
  std::string LabelText() const;

  // The exit validation: clears EntryValid, fires the field's exit event,
  // evaluates the text and tests it against the rules. An accepted value
  // goes to AcceptEntry and EntryValid turns true; otherwise the answer is
  // the message to show (a bound error has already reset the value to the
  // bound). Arithmetic errors are reported like entry errors, never raised.
  std::optional<std::string> Validate();

 protected:
  NumericEntry(long double minVal, long double maxVal) : minVal_(minVal), maxVal_(maxVal) {}

  // The field's own exit event; it sees EntryValid already false.
  virtual void FireExit() = 0;
  virtual std::string EntryText() = 0;
  virtual void ShowText(const std::string& text) = 0;
  // The text SetNumber shows, and the text of a bound in its message.
  virtual std::string ValueText(long double value) const = 0;
  virtual std::string BoundText(long double bound) const = 0;
  virtual void AcceptEntry(long double value) = 0;
  virtual std::string UnitNames() const = 0;
  // Run whenever the caption, units code or unit system is assigned.
  virtual void UpdateLabel() = 0;

 private:
  std::optional<std::string> Judge();

  std::string caption_;
  bool integerOnly_ = false;
  long double minVal_;
  long double maxVal_;
  std::string unitsString_;
  int units_ = kEnglishUnits;
  bool entryValid_ = false;
};
