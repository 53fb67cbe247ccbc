#pragma once
// The dialogs that switch an option on or off and open its table: TDlgSpring
// ("Lateral & Rotational Springs") and TDlgConLoads ("Concentrated Loads").
// The table button is enabled exactly while the box is ticked; clearing the
// box closes the table's editing window, its rows stay until the project is
// saved. Every change the user makes to the box marks the project modified.
// Leaving the dialog writes the box only when the user changed it since it
// was loaded, so an option switched elsewhere meanwhile stays as it was
// switched.

#include "app/dialogs/option_tables.h"
#include "app/dialogs/widgets/dialog_pictures.h"
#include "app/dialogs/widgets/input_dialog.h"

class QCheckBox;
class QPushButton;

namespace app {

class TOptionTableDialog : public TInputDialog {
  Q_OBJECT

 public:
  void CheckClick();
  void ButtonClick();

  QCheckBox* Check = nullptr;
  QPushButton* Button = nullptr;

 protected:
  TOptionTableDialog(const TOptionTable& option, pictures::TDraw picture);

  void LoadFields() override;
  bool CommitFields() override;

 private:
  const TOptionTable& option_;
  bool loadedChecked_ = false;
};

class TDlgSpring final : public TOptionTableDialog {
  Q_OBJECT

 public:
  TDlgSpring() : TOptionTableDialog(SpringOption(), pictures::Springs) {}
};

class TDlgConLoads final : public TOptionTableDialog {
  Q_OBJECT

 public:
  TDlgConLoads();
};

}  // namespace app
