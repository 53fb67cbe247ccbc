/*
 * Builds the Save Attributes dialog: a form of three numeric fields (height, width, pixels per
 * inch) beside a group of colour choices, with OK and Cancel buttons. OK validates each field,
 * turns them into a pixel size with BitmapSize and, when a Bitmap target is set, allocates an
 * RGB32 image into it. The dialog ends accepted, rejected, or with kModalAbort when no size or no
 * image results.
 */
#include "plot/widgets/save_attributes_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>

#include "common/widgets/data_edit.h"
#include "platform/guarded_call.h"
#include "plot/bitmap_size.h"
#include "plot/widgets/modal_run.h"

namespace {

// Creates a numeric field and its label, sets its limits, value, caption and units, and adds both
// as one form row; parent owns them.
TDataEdit* NewField(QWidget* parent, QFormLayout* form, const char* caption, const char* units, long double value,
                    long double min) {
  auto* field = new TDataEdit(parent);
  auto* label = new QLabel(parent);
  field->SetMinVal(min);
  field->SetNumber(value);
  field->SetCaption(caption);
  field->SetUnitsString(units);
  field->SetEditLabel(label);
  form->addRow(label, field);
  return field;
}

}  // namespace

TdlgFormat::TdlgFormat(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgFormat"));
  setWindowTitle(QStringLiteral("Save Attributes"));
  // With only the title hint, the title bar shows no close button, so the dialog is left through
  // OK or Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* fields = new QFormLayout;
  // The starting values are 6 by 4 inches at 72 pixels per inch.
  deHeight = NewField(this, fields, "&Height", "in", 4.0L, 2.0L);
  deWidth = NewField(this, fields, "&Width", "in", 6.0L, 2.0L);
  dePPI = NewField(this, fields, "&Pixels Per Inch", "", 72.0L, 10.0L);
  dePPI->SetIntegerOnly(true);
  // Capping the field at the int32_t maximum keeps the rounded value in btnOKClick within int32_t.
  dePPI->SetMaxVal(std::numeric_limits<int32_t>::max());

  auto* colors = new QGroupBox(QStringLiteral("Colors"), this);
  auto* choices = new QVBoxLayout(colors);
  for (const char* text :
       {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)", "True Color (24 bit)"}) {
    auto* choice = new QRadioButton(QString::fromLatin1(text), colors);
    choices->addWidget(choice);
    // Only the second choice, "16 Colors", is kept, so it is the one checked.
    if (choices->count() == 2) rb16 = choice;
  }
  rb16->setChecked(true);

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { platform::GuardedCall([this] { btnOKClick(); }); });
  // Cancel rejects without looking at the fields.
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addLayout(fields, 1);
  top->addWidget(colors);
  layout->addLayout(top);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
}

void TdlgFormat::btnOKClick() {
  // The first field that fails the check leaves the dialog open.
  for (TDataEdit* field : {deHeight, deWidth, dePPI})
    if (!IsDataEditValid(field)) return;
  // For example, 96.4 rounds to 96 pixels per inch.
  const auto ppi = static_cast<int32_t>(std::nearbyint(dePPI->Number()));
  const std::optional<TBitmapSize> size = BitmapSize(deWidth->Number(), deHeight->Number(), ppi);
  // A null image after construction means the allocation failed.
  if (size && Bitmap) *Bitmap = QImage(size->Width, size->Height, QImage::Format_RGB32);
  // SaveBitmapAs reports kModalAbort as not enough memory.
  if (!size || (Bitmap && Bitmap->isNull())) {
    done(kModalAbort);
    return;
  }
  // With no Bitmap target, a valid size is enough to accept.
  accept();
}
