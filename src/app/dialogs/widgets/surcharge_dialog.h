#pragma once
// TDlgRebar, "Additional Surcharge": explains the surcharge loads and opens
// their table. It holds no value of its own. While the surcharge loads are
// not applied its button is disabled: saving would drop the rows.

#include "app/dialogs/widgets/input_dialog.h"

class QPushButton;

namespace app {

class TDlgRebar final : public TInputDialog {
  Q_OBJECT

 public:
  TDlgRebar();

  // Opens the editing window of the surcharge-load table while the loads
  // are applied.
  void btnSurchargeClick();

  QPushButton* btnSurcharge = nullptr;

 protected:
  void LoadFields() override;
  bool CommitFields() override { return false; }
};

}  // namespace app
