#pragma once
// The window side shared by the numeric entry fields: when leaving a field
// runs its exit validation, how a rejected entry is reported, and the label.

#include <Qt>
#include <string>

class NumericEntry;
class QLabel;
class QWidget;

// True when the focus left field for another control of the same form. Qt
// also reports focus-out when another window or a menu takes the focus; the
// platform we follow sent no exit then, so those do not validate, and
// neither do the focus changes a validation's own message box causes.
bool LeftForSameForm(const QWidget* field, Qt::FocusReason reason);

// Runs entry's exit validation; a rejected entry is shown in an information
// box and the focus goes back into field when it is visible.
void RunExitValidation(QWidget* field, NumericEntry& entry);

// The label takes the field's enabled state and the given caption.
void ShowLabel(QLabel* label, const QWidget* field, const std::string& text);
