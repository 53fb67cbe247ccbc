#pragma once
// The one base of the input dialogs: children of the main window that exist
// at most once each and have no OK or Cancel. A dialog loads its fields from
// the project when it becomes the active child, and commits them when
// another child takes over, before a command of the main window and when it
// closes. A field whose entry cannot be accepted (or a commit that fails)
// shows its message, commits nothing and keeps the dialog in front and open,
// with what the user typed. Every open dialog loads again when the project
// is replaced, read, or switched to another stage or unit system, so none
// later commits old values into it.

#include <QWidget>

#include "platform/widgets/mdi_child.h"
#include "project/project_notice.h"

namespace app {

class TInputDialog : public QWidget, public platform::MdiChild {
  Q_OBJECT

 public:
  void FormActivate() final;
  bool FormDeactivate() final;

 protected:
  enum class TBorder {
    Single,  // title, system menu and minimise box
    Dialog,  // title and system menu
  };
  TInputDialog(const char* formName, const char* caption, TBorder border);

  // Fills the fields from ProgramData.
  virtual void LoadFields() = 0;
  // Writes the fields to ProgramData; true when a stored value changed,
  // which marks the project modified. A failure raises and changes nothing.
  virtual bool CommitFields() = 0;

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  // Tests every numeric entry, the active one first; then commits.
  bool LeaveWithCommit();
  bool EntriesValid();

  TBorder border_;
  // Shown before any activation reached it (another window refused to be
  // left): it loads when first shown, and commits nothing it never loaded.
  bool loaded_ = false;
  // A refused leave keeps what the user typed: the activations it causes
  // load nothing.
  bool holdingRefusal_ = false;
  TProjectSubscription projectChanges_;
};

}  // namespace app
