/*
 * Lays out the four MaterialFields one per grid row, label left and field right, and marks the
 * project modified on every edit.
 */
#include "app/dialogs/widgets/material_dialog.h"

#include <QGridLayout>

#include "app/dialogs/material_fields.h"

namespace app {

TDlgMat::TDlgMat()
    : TNumericFieldDialog("DlgMat", "Material Properties for Cross-Sectional Analysis", MaterialFields()) {
  // Indexes follow the order of MaterialFields.
  deFC1 = fields_.Field(0);
  deBARFY1 = fields_.Field(1);
  deTUBEFY1 = fields_.Field(2);
  deEI1 = fields_.Field(3);
  auto* grid = new QGridLayout(this);
  for (std::size_t i = 0; i < fields_.Count(); ++i) fields_.Place(i, *grid, static_cast<int>(i));
  grid->setColumnStretch(0, 1);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  fields_.MarkModifiedOnEdit();
}

}  // namespace app
