#include "app/dialogs/widgets/wall_properties_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/dialogs/wall_fields.h"
#include "common/widgets/data_edit.h"
#include "gridtable/grid_table.h"
#include "platform/guarded_call.h"
#include "project/project_tables.h"

namespace app {

// Lays out five numeric fields from WallPropertiesFields and one button that opens the wall
// stiffness table. TNumericFieldDialog makes the fields in list order; this constructor names each
// one, places it on its grid row, and sets it to mark the project modified when edited.
TDlgProp::TDlgProp() : TNumericFieldDialog("DlgProp", "Wall Properties", WallPropertiesFields()) {
  // The indexes follow WallPropertiesFields' order, so reordering that list moves these names.
  deNI = fields_.Field(0);
  deXGS = fields_.Field(1);
  DeFH = fields_.Field(2);
  deXLN = fields_.Field(3);
  deSlope = fields_.Field(4);
  btnSect = new QPushButton(QStringLiteral("Enter Section Data"), this);
  btnSect->setObjectName(QStringLiteral("btnSect"));
  auto* sectLabel = new QLabel(QStringLiteral("Wall Stiffness (EI)"), this);
  sectLabel->setBuddy(btnSect);
  auto* note = new QLabel(QStringLiteral("(Approx.10% of the wall height)  "), this);

  auto* grid = new QGridLayout(this);
  // Rows: field 0 on row 0, the button on row 1, fields 1 to 3 on rows 2 to 4, the note on row 5,
  // and field 4 on row 6.
  fields_.Place(0, *grid, 0);
  grid->addWidget(sectLabel, 1, 0);
  grid->addWidget(btnSect, 1, 1);
  fields_.Place(1, *grid, 2);
  fields_.Place(2, *grid, 3);
  fields_.Place(3, *grid, 4);
  grid->addWidget(note, 5, 0);
  fields_.Place(4, *grid, 6);
  // The label column takes any spare width.
  grid->setColumnStretch(0, 1);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  // The button, made after the fields, stands second on the screen.
  setTabOrder(deNI, btnSect);
  setTabOrder(btnSect, deXGS);

  // Done after every field exists, so all of them are covered.
  fields_.MarkModifiedOnEdit();
  connect(btnSect, &QPushButton::clicked, this, [this] { platform::GuardedCall([this] { btnSectClick(); }); });
}

void TDlgProp::btnSectClick() { ProjectTables().PileSect.Show(); }

}  // namespace app
