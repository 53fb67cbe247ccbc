/*
 * Shows a picture of the surcharge loads with one button that opens their table. LoadFields
 * enables the button from ProgramData's ApplySurcharge flag each time the fields are loaded. The
 * click handler checks the flag again, so the table stays closed if the flag is off at the moment
 * of the click.
 */
#include "app/dialogs/widgets/surcharge_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/widgets/picture_box.h"
#include "gridtable/grid_table.h"
#include "platform/guarded_call.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace app {

TDlgRebar::TDlgRebar() : TInputDialog("DlgRebar", "Additional Surcharge", TBorder::Dialog) {
  btnSurcharge = new QPushButton(QStringLiteral("&Edit Surcharge Loads"), this);
  btnSurcharge->setObjectName(QStringLiteral("btnSurcharge"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnSurcharge);
  auto* layout = new QVBoxLayout(this);
  // The picture stands above the button row.
  layout->addWidget(new TPictureBox(pictures::SurchargeLoads, {600, 230}, this));
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(btnSurcharge, &QPushButton::clicked, this,
          [this] { platform::GuardedCall([this] { btnSurchargeClick(); }); });
}

// The flag is read only here, so changing it while the dialog is open does not change the button.
void TDlgRebar::LoadFields() { btnSurcharge->setEnabled(ProgramData->ApplySurcharge); }

void TDlgRebar::btnSurchargeClick() {
  if (ProgramData->ApplySurcharge) ProjectTables().SurchargeTable.Show();
}

}  // namespace app
