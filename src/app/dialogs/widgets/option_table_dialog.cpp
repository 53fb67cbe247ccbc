/*
 * Builds the dialogs that switch one project option on or off and open its table: a tick box and a
 * button above a picture. LoadFields shows the option's flag from ProgramData without firing the
 * toggle handler, and records what it showed. CheckClick follows each toggle the user makes, and
 * CommitFields writes the flag only when the box differs from that record. The dialog holds the
 * TOptionTable by reference, so that option object must outlive the dialog.
 */
#include "app/dialogs/widgets/option_table_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialogs/widgets/picture_box.h"
#include "gridtable/grid_table.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "project/program_data.h"
#include "project/project_modified.h"

namespace app {

TOptionTableDialog::TOptionTableDialog(const TOptionTable& option, pictures::TDraw picture)
    : TInputDialog(option.Name, option.WindowCaption, TBorder::Dialog), option_(option) {
  // The caption is converted from ANSI text; the object name is taken as Latin-1.
  Check = new QCheckBox(platform::FromAnsi(option.CheckCaption), this);
  Check->setObjectName(QString::fromLatin1(option.CheckName));
  Button = new QPushButton(platform::FromAnsi(option.ButtonCaption), this);
  Button->setObjectName(QString::fromLatin1(option.ButtonName));
  auto* controls = new QHBoxLayout;
  controls->addWidget(Check);
  controls->addStretch(1);
  controls->addWidget(Button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  // 340 by 300 is the picture's frame at 96 dots per inch; TPictureBox scales it to the screen.
  layout->addWidget(new TPictureBox(picture, {340, 300}, this));
  // Fixed size: the dialog cannot be resized and takes its layout's size hint.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Ticked by any route: the mouse, the keyboard or an assistive tool.
  connect(Check, &QCheckBox::toggled, this, [this] { platform::GuardedCall([this] { CheckClick(); }); });
  connect(Button, &QPushButton::clicked, this, [this] { platform::GuardedCall([this] { ButtonClick(); }); });
}

void TOptionTableDialog::LoadFields() {
  {
    // Without the blocker, setChecked would emit toggled and run CheckClick, which marks the
    // project modified and may hide the table while only loading.
    const QSignalBlocker loading(Check);  // showing the flag is no change of it
    Check->setChecked((*ProgramData).*option_.Flag);
  }
  // Set here because the blocked signal did not reach CheckClick.
  Button->setEnabled(Check->isChecked());
  // The baseline that CommitFields compares against.
  loadedChecked_ = Check->isChecked();
}

bool TOptionTableDialog::CommitFields() {
  if (Check->isChecked() == loadedChecked_) return false;
  // The baseline moves first, so a second commit with no further toggle writes nothing.
  loadedChecked_ = Check->isChecked();
  // CommitFields returns CommitOptionFlag's result unchanged.
  return CommitOptionFlag(option_, *ProgramData, loadedChecked_);
}

void TOptionTableDialog::CheckClick() {
  Button->setEnabled(Check->isChecked());
  if (!Check->isChecked()) option_.Table().Hide();
  // Every toggle marks the project modified, even one that is undone before leaving, although
  // CommitFields then writes nothing.
  SetProjectModified(true);
}

void TOptionTableDialog::ButtonClick() { option_.Table().Show(); }

TDlgConLoads::TDlgConLoads() : TOptionTableDialog(ConcentratedLoadOption(), pictures::ConcentratedLoads) {
  // An icon of its own: the loads at the head of the wall.
  QImage icon(64, 64, QImage::Format_ARGB32);
  // A new ARGB32 image holds undefined pixels, so it is filled before drawing.
  icon.fill(Qt::white);
  {
    QPainter painter(&icon);
    // The frame is an 80-unit square centred at (32, 36), so the picture overfills the 64-pixel
    // image, sits 4 pixels low, and loses its edges.
    pictures::ConcentratedLoads(painter, QRectF(-8.0, -4.0, 80.0, 80.0));
  }
  setWindowIcon(QPixmap::fromImage(icon));
}

}  // namespace app
