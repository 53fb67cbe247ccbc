/*
 * Joins a QLineEdit to NumericEntry. Enter or leaving the field runs the shared exit validation.
 * An accepted entry is rewritten by FormatDataNumber, honouring the hex flag, and the label is
 * refreshed when the caption, units or enabled state changes.
 */
#include "common/widgets/data_edit.h"

#include <QKeyEvent>
#include <QLabel>

#include "common/entry_text.h"
#include "common/widgets/entry_focus.h"
#include "platform/widgets/ansi.h"

// A new field starts without bounds and with a text that evaluates.
TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent), NumericEntry(-kNoBound, kNoBound) { setText("0"); }

void TDataEdit::SetEditLabel(QLabel* label) {
  label_ = label;
  if (label) label->setBuddy(this);
  UpdateLabel();
}

std::string TDataEdit::ExpandUnits() const { return ::ExpandUnits(UnitsString(), Units()); }

void TDataEdit::UpdateLabel() { ShowLabel(label_, this, LabelText()); }

void TDataEdit::DoExit() { RunExitValidation(this, *this); }

void TDataEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (LeftForSameForm(this, event->reason())) DoExit();
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    DoExit();
    // Selecting the result means the next key replaces it, unless that key is an operator.
    selectAll();
    event->accept();
    return;
  }
  // An operator typed over the selected value extends it (6 then *2 gives 6*2).
  const QString typed = event->text();
  if (typed.size() == 1 && QStringLiteral("+-/*^=%!").contains(typed[0]) && selectedText().size() == text().size())
    end(false);
  QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // Enabling or disabling the field passes its label through ShowLabel again.
  if (event->type() == QEvent::EnabledChange) UpdateLabel();
}

std::string TDataEdit::EntryText() { return platform::ToAnsi(text()); }

void TDataEdit::ShowText(const std::string& text) { setText(platform::FromAnsi(text)); }

std::string TDataEdit::ValueText(long double value) const { return FormatDataNumber(hex_, value); }

std::string TDataEdit::BoundText(long double bound) const { return FormatDataNumber(hex_, bound); }

// The same formatter as ValueText and BoundText, so an accepted expression such as "6*2" is
// replaced by its result.
void TDataEdit::AcceptEntry(long double value) { ShowText(FormatDataNumber(hex_, value)); }

std::string TDataEdit::UnitNames() const { return ExpandUnits(); }

bool IsDataEditValid(TDataEdit* field) {
  field->DoExit();
  return field->EntryValid();
}
