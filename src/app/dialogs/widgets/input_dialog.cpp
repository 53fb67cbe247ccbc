/*
 * Implements the load-and-commit cycle that all input dialogs share. Load calls the subclass's
 * LoadFields. LeaveWithCommit validates every TDataEdit and TDataCombo, then calls CommitFields
 * inside platform::MayLeave. FormActivate, FormDeactivate and closeEvent drive the cycle through
 * the shared flags loaded_ and holdingRefusal_, so a refused leave keeps what was typed. Project
 * notices reload an open dialog on every change except a rename or a change to the stages.
 */
#include "app/dialogs/widgets/input_dialog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiSubWindow>

#include "common/widgets/data_combo.h"
#include "common/widgets/data_edit.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/leave_guard.h"
#include "project/project_modified.h"

namespace app {

TInputDialog::TInputDialog(const char* formName, const char* caption, TBorder border) : border_(border) {
  setObjectName(QString::fromLatin1(formName));
  setWindowTitle(platform::FromAnsi(caption));
  projectChanges_ = TProjectSubscription([this](TProjectChange change) {
    if (change != TProjectChange::Renamed && change != TProjectChange::StagesChanged) Load();
  });
}

void TInputDialog::FormActivate() {
  // While a leave test runs, activation loads nothing and deactivation allows the leave without
  // committing.
  if (platform::LeaveTestRunning() || holdingRefusal_) return;
  Load();
}

bool TInputDialog::FormDeactivate() {
  if (platform::LeaveTestRunning()) return true;
  holdingRefusal_ = !LeaveWithCommit();
  return !holdingRefusal_;
}

void TInputDialog::closeEvent(QCloseEvent* event) {
  // A refused close keeps the dialog open, and the activations that follow do not overwrite the
  // user's text.
  if (!LeaveWithCommit()) {
    holdingRefusal_ = true;
    event->ignore();
    return;
  }
  event->accept();
}

bool TInputDialog::event(QEvent* event) {
  // The frame the main window puts the dialog in: fixed size, no maximise box.
  if (event->type() == QEvent::ParentChange)
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint;
      // Single adds the minimise box; Dialog keeps only title, system menu and close.
      if (border_ == TBorder::Single) flags |= Qt::WindowMinimizeButtonHint;
      frame->setWindowFlags(flags);
    }
  return QWidget::event(event);
}

void TInputDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Loads only when no activation has loaded it first.
  if (!loaded_) Load();
}

void TInputDialog::Load() {
  loaded_ = true;
  holdingRefusal_ = false;
  platform::GuardedCall([this] { LoadFields(); });
}

bool TInputDialog::LeaveWithCommit() {
  if (!loaded_) return true;
  return platform::MayLeave(this, [this] {
    // && stops at the first invalid entry, so nothing is committed then; a commit that succeeds
    // and changes a value also marks the project modified.
    return EntriesValid() && platform::GuardedCall([this] {
             if (CommitFields()) SetProjectModified(true);
           });
  });
}

bool TInputDialog::EntriesValid() {
  // The active control first: its message is the one the user expects.
  QWidget* active = focusWidget();
  auto valid = [](QWidget* control) {
    if (auto* edit = qobject_cast<TDataEdit*>(control)) return IsDataEditValid(edit);
    if (auto* combo = qobject_cast<TDataCombo*>(control)) return TDataCombo::IsValid(combo);
    return true;
  };
  if (!valid(active)) return false;
  // The first invalid control stops the search.
  for (QWidget* control : findChildren<QWidget*>())
    if (control != active && !valid(control)) return false;
  return true;
}

}  // namespace app
