/*
 * Lists the curve names and lets the selected one be retyped. Selecting a row copies its text into
 * the field, tinted in that row's curve colour. Finishing an edit stores the field in the selected
 * row, refusing an empty text. done copies every row back to the caller's names by position on any
 * close, so the rows keep the order of curveNames_.
 */
#include "plot/widgets/line_names_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/guarded_call.h"
#include "platform/prompt.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/designed_size.h"
#include "plot/curve_style.h"

TfrmLineNames::TfrmLineNames(std::vector<std::string>& curveNames, QWidget* parent)
    : QDialog(parent), curveNames_(curveNames) {
  setObjectName(QStringLiteral("frmLineNames"));
  setWindowTitle(QStringLiteral("Legend"));
  auto* label1 = new QLabel(QStringLiteral("Select line to modify:"), this);
  lbLines = new QListWidget(this);
  lbLines->setObjectName(QStringLiteral("lbLines"));
  auto* label2 = new QLabel(QStringLiteral("Type new legend below:"), this);
  edLine = new QLineEdit(this);
  edLine->setObjectName(QStringLiteral("edLine"));
  label1->setBuddy(lbLines);
  label2->setBuddy(edLine);
  btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  // Auto-default off, so Enter in the field finishes the edit instead of pressing a button.
  btnOK->setAutoDefault(false);
  btnCancel->setAutoDefault(false);
  for (QPushButton* button : {btnOK, btnCancel}) button->setFocusPolicy(Qt::ClickFocus);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1);
  layout->addWidget(lbLines, 1);
  layout->addWidget(label2);
  layout->addWidget(edLine);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnOK);
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  platform::SetDesignedSize(*this, {195, 167}, {248, 226});

  for (const std::string& name : curveNames_) lbLines->addItem(platform::FromAnsi(name));
  // The signals are connected only after this, so the field is filled directly on the next line.
  // With no rows, ShowSelected returns early and the field stays empty.
  if (lbLines->count() > 0) lbLines->setCurrentRow(0);
  ShowSelected();
  connect(lbLines, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  // Clicking the row that is already current does not change the current row, so this refreshes
  // the field as well.
  connect(lbLines, &QListWidget::itemClicked, this, [this] { ShowSelected(); });
  // Enter, and leaving the field with a changed text.
  connect(edLine, &QLineEdit::editingFinished, this, [this] { platform::GuardedCall([this] { StoreName(); }); });
  // The extra check here stores the typed text even when the button click did not end the field's
  // editing.
  connect(btnOK, &QPushButton::clicked, this, [this] {
    // What was typed counts, as when the field is left for the button.
    if (edLine->isModified()) StoreName();
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The tint uses CurveColor of the row index, the same colour index the curve at that position
// gets.
void TfrmLineNames::ShowSelected() {
  const int row = lbLines->currentRow();
  if (row < 0) return;
  const TRgb& color = CurveColor(row);
  QPalette palette = edLine->palette();
  palette.setColor(QPalette::Text, QColor(color.Red, color.Green, color.Blue));
  edLine->setPalette(palette);
  edLine->setText(lbLines->item(row)->text());
}

void TfrmLineNames::StoreName() {
  QListWidgetItem* item = lbLines->currentItem();
  if (!item) return;
  // Cleared first, so the OK handler's isModified check does not store the same text a second
  // time.
  edLine->setModified(false);
  if (!edLine->text().isEmpty()) {
    item->setText(edLine->text());
    return;
  }
  // An empty text shows the prompt, and the field gets the row's stored name back.
  platform::Prompt().Plain(kLineNeedsNameText);
  edLine->setText(item->text());
}

// Runs for accept, reject and every other way of closing. The copy is bounded by both the row
// count and the vector size.
void TfrmLineNames::done(int result) {
  for (int i = 0; i < lbLines->count() && i < static_cast<int>(curveNames_.size()); ++i)
    curveNames_[static_cast<size_t>(i)] = platform::ToAnsi(lbLines->item(i)->text());
  QDialog::done(result);
}
