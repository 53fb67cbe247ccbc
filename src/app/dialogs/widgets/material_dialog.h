#pragma once
// TDlgMat, "Material Properties for Cross-Sectional Analysis": the four
// material strengths, enabled as the analysis and section types need them.
// Every change the user makes to a field marks the project modified.

#include "app/dialogs/widgets/numeric_fields.h"

class TDataEdit;

namespace app {

class TDlgMat final : public TNumericFieldDialog {
  Q_OBJECT

 public:
  TDlgMat();

  TDataEdit* deFC1 = nullptr;
  TDataEdit* deBARFY1 = nullptr;
  TDataEdit* deTUBEFY1 = nullptr;
  TDataEdit* deEI1 = nullptr;
};

}  // namespace app
