#include "common/widgets/entry_focus.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>

#include "common/numeric_entry.h"
#include "platform/prompt.h"
#include "platform/widgets/ansi.h"

namespace {

// Set while a field validates, so the focus moves of its message box and of
// putting the focus back start no validation of their own.
bool validating = false;

// An MDI child counts as a form of its own, as the platform's child forms did.
const QWidget* FormOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (qobject_cast<const QMdiSubWindow*>(w) || w->isWindow()) return w;
  return nullptr;
}

}  // namespace

bool LeftForSameForm(const QWidget* field, Qt::FocusReason reason) {
  if (validating || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
  const QWidget* next = QApplication::focusWidget();
  return next && next != field && FormOf(next) == FormOf(field);
}

void RunExitValidation(QWidget* field, NumericEntry& entry) {
  struct Guard {
    bool outer = !validating;
    Guard() { validating = true; }
    ~Guard() {
      if (outer) validating = false;
    }
  } guard;
  auto message = entry.Validate();
  if (!message) return;
  platform::Prompt().Information(*message);
  if (field->isVisible()) field->setFocus(Qt::OtherFocusReason);
}

void ShowLabel(QLabel* label, const QWidget* field, const std::string& text) {
  if (!label) return;
  label->setEnabled(field->isEnabled());
  label->setText(platform::FromAnsi(text));
}
