/*
 * Joins an editable QComboBox to NumericEntry. The key filter lets through only the characters of
 * a plain number, in upper case. Leaving the box or calling DoExit runs the shared exit validation
 * through RunExitValidation. EntryText first swaps the text of a matching list item for the value
 * text at the same index, so the evaluator sees a number.
 */
#include "common/widgets/data_combo.h"

#include <QKeyEvent>
#include <cmath>

#include "common/decimal_separator.h"
#include "common/entry_text.h"
#include "common/number_text.h"
#include "common/widgets/entry_focus.h"
#include "platform/widgets/ansi.h"

// There is no window layout to bring stored bounds, so a new control starts
// without bounds, as a newly placed one did.
TDataCombo::TDataCombo(QWidget* parent) : QComboBox(parent), NumericEntry(-kNoBound, kNoBound) {
  setEditable(true);
  // NoInsert keeps typed text out of the item list.
  setInsertPolicy(QComboBox::NoInsert);
  // The box starts with a text that evaluates, so Number works before anything is typed.
  setEditText("0");
}

void TDataCombo::SetEditLabel(QLabel* label) {
  label_ = label;
  // As a buddy, the label's accelerator focuses this box.
  if (label) label->setBuddy(this);
  UpdateLabel();
}

void TDataCombo::UpdateLabel() { ShowLabel(label_, this, LabelText()); }

void TDataCombo::DoExit() { RunExitValidation(this, *this); }

bool TDataCombo::IsValid(TDataCombo* control) {
  control->DoExit();
  return control->EntryValid();
}

void TDataCombo::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // Validation runs only when LeftForSameForm accepts this focus reason.
  if (LeftForSameForm(this, event->reason())) DoExit();
}

void TDataCombo::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Keys that type nothing (arrows, Delete) and control characters other
  // than Enter (shortcuts) keep their usual meaning.
  if (typed.size() != 1 || (typed[0] < QChar(' ') && typed[0] != QChar('\r')) || typed[0] == QChar(0x7F)) {
    QComboBox::keyPressEvent(event);
    return;
  }
  // Upper-casing lets a typed "e" count as the exponent letter "E"; no other letter passes.
  const QChar c = typed[0].toUpper();
  const bool passes = c == QChar('\b') || c == QChar('-') || c == QChar(DecimalSeparator()) ||
                      (c >= QChar('0') && c <= QChar('9')) || c == QChar('E');
  if (!passes) {
    // Accepting the event consumes the key, so the character never reaches the box.
    event->accept();
    return;
  }
  // A copy carries the upper-cased text, so the box receives "E" and not "e".
  QKeyEvent upper(event->type(), event->key(), event->modifiers(), QString(c), event->isAutoRepeat(),
                  static_cast<ushort>(event->count()));
  QComboBox::keyPressEvent(&upper);
}

std::string TDataCombo::EntryText() {
  if (parentWidget()) {
    int index = findText(currentText(), Qt::MatchFixedString);  // ignores case
    // Text that matches an item with no value at its index, or any text when there is no parent
    // widget, is evaluated as it stands.
    if (index >= 0 && static_cast<size_t>(index) < values_.size())
      setEditText(platform::FromAnsi(values_[static_cast<size_t>(index)]));
  }
  return platform::ToAnsi(currentText());
}

void TDataCombo::ShowText(const std::string& text) { setEditText(platform::FromAnsi(text)); }

std::string TDataCombo::ValueText(long double value) const {
  if (IntegerOnly()) value = std::trunc(value);
  // Integer-only values are truncated and given 18 digits so whole numbers stay in plain notation:
  // 123456789 shows as is, while 8 digits would give 1.2345679E8.
  return FormatGeneral(value, IntegerOnly() ? 18 : 8, DecimalSeparator());
}

std::string TDataCombo::BoundText(long double bound) const { return FormatGeneral(bound, 8, DecimalSeparator()); }

std::string TDataCombo::UnitNames() const { return PlainUnitNames(UnitsString(), Units()); }
