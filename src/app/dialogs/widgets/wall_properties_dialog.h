#pragma once
// TDlgProp, "Wall Properties": increments, increment length, iteration
// limits and free height, and the way to the wall stiffness table. Every
// change the user makes to a field marks the project modified at once.

#include "app/dialogs/widgets/numeric_fields.h"

class QPushButton;
class TDataEdit;

namespace app {

class TDlgProp final : public TNumericFieldDialog {
  Q_OBJECT

 public:
  TDlgProp();

  // Opens the editing window of the wall stiffness table.
  void btnSectClick();

  TDataEdit* deNI = nullptr;
  TDataEdit* deXGS = nullptr;
  TDataEdit* DeFH = nullptr;
  TDataEdit* deXLN = nullptr;
  TDataEdit* deSlope = nullptr;
  QPushButton* btnSect = nullptr;
};

}  // namespace app
