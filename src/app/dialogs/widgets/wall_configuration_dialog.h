#pragma once
// TdlgCSD, "Wall Configuration": free height, the two widths, the two
// water tables, the earth-pressure factor, the backfill slope and the
// uniform surcharge, with the elevation and plan views that explain them.

#include "app/dialogs/widgets/numeric_fields.h"

class QGroupBox;
class TDataEdit;

namespace app {

class TdlgCSD final : public TNumericFieldDialog {
  Q_OBJECT

 public:
  TdlgCSD();

  QGroupBox* grpCirc = nullptr;
  TDataEdit* deHL = nullptr;
  TDataEdit* deWidth = nullptr;
  TDataEdit* dePYW = nullptr;
  TDataEdit* deHW = nullptr;
  TDataEdit* DeHW2 = nullptr;
  TDataEdit* deGw = nullptr;
  TDataEdit* beta = nullptr;
  TDataEdit* deSP = nullptr;

 protected:
  void LoadFields() override;
};

}  // namespace app
