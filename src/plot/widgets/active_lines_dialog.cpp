/*
 * Builds the curve activation dialog with one list row per pair of curve name and flag, and edits
 * the caller's flag vector in place. Each change writes the flag first and then rebuilds the row's
 * text with SetLineNames, so a row always shows its stored flag. The changes come from a double
 * click, the selected-rows button, or the Activate All and Desactivate All buttons. OK and Cancel
 * only accept or reject; flags already toggled stay toggled in the vector either way.
 */
#include "plot/widgets/active_lines_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/widgets/ansi.h"
#include "platform/widgets/designed_size.h"
#include "plot/curve_lists.h"

TfrmActiveLines::TfrmActiveLines(const std::vector<std::string>& curveNames, std::vector<std::string>& curveActiveFlags,
                                 QWidget* parent)
    : QDialog(parent), curveNames_(curveNames), curveActiveFlags_(curveActiveFlags) {
  setObjectName(QStringLiteral("frmActiveLines"));
  setWindowTitle(QStringLiteral("Active Curves"));
  auto* label1 = new QLabel(QStringLiteral("Select Curve to Active/Desactive"), this);
  auto* label3 = new QLabel(QStringLiteral("Active :"), this);
  auto* label2 = new QLabel(QStringLiteral("Curve"), this);
  lbLines = new QListWidget(this);
  lbLines->setObjectName(QStringLiteral("lbLines"));
  lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ActivateDesactivateButton = new QPushButton(QStringLiteral("Activate/Desactivate Selected"), this);
  ActivateButton = new QPushButton(QStringLiteral("Activate All"), this);
  DesactivateButton = new QPushButton(QStringLiteral("Desactivate All"), this);
  btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  // With auto-default off, no button becomes the dialog's default when it takes focus, so Enter
  // does not press one of them.
  for (QPushButton* button : {ActivateDesactivateButton, ActivateButton, DesactivateButton, btnOK, btnCancel})
    button->setAutoDefault(false);
  // Click focus only, so Tab never stops on OK or Cancel.
  btnOK->setFocusPolicy(Qt::ClickFocus);
  btnCancel->setFocusPolicy(Qt::ClickFocus);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1);
  auto* headings = new QHBoxLayout;
  headings->addWidget(label3);
  headings->addSpacing(10);
  headings->addWidget(label2, 1);
  layout->addLayout(headings);
  layout->addWidget(lbLines, 1);
  layout->addWidget(ActivateDesactivateButton, 0, Qt::AlignLeft);
  auto* all = new QHBoxLayout;
  all->addWidget(ActivateButton);
  all->addStretch();
  all->addWidget(DesactivateButton);
  layout->addLayout(all);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnOK);
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  platform::SetDesignedSize(*this, {190, 234}, {198, 300});

  // Rows exist only for indices present in both vectors. Every later loop over the list's count
  // therefore stays in range of both.
  for (size_t i = 0; i < curveNames_.size() && i < curveActiveFlags_.size(); ++i) {
    // An empty item is added first so that SetLineNames can fill it through item(i).
    lbLines->addItem(QString());
    SetLineNames(static_cast<int>(i));
  }
  // NoUpdate makes row 0 current without selecting it. The dialog opens with nothing selected but
  // with a current row for the toggles.
  if (lbLines->count() > 0) lbLines->setCurrentRow(0, QItemSelectionModel::NoUpdate);

  // A double click also makes the clicked row current, so the current row is the one toggled.
  connect(lbLines, &QListWidget::itemDoubleClicked, this, [this] {
    if (lbLines->currentRow() >= 0) Toggle(lbLines->currentRow());
  });
  connect(ActivateButton, &QPushButton::clicked, this, [this] { SetAll(kCurveActive); });
  connect(DesactivateButton, &QPushButton::clicked, this, [this] { SetAll(kCurveInactive); });
  connect(ActivateDesactivateButton, &QPushButton::clicked, this, [this] { ActivateDesactivateSelected(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The row text comes from ActiveLineText of the flag and the name, converted from ANSI for
// display.
void TfrmActiveLines::SetLineNames(int i) {
  const size_t index = static_cast<size_t>(i);
  lbLines->item(i)->setText(platform::FromAnsi(ActiveLineText(curveActiveFlags_[index], curveNames_[index])));
}

// ToggledFlag gives the other of the two flag strings; only the vector is changed here, not the
// row text.
void TfrmActiveLines::SetKodeLines(int i) {
  std::string& flag = curveActiveFlags_[static_cast<size_t>(i)];
  flag = ToggledFlag(flag);
}

void TfrmActiveLines::Toggle(int i) {
  SetKodeLines(i);
  SetLineNames(i);
}

// Sets every listed flag to the given string (kCurveActive or kCurveInactive) and refreshes each
// row.
void TfrmActiveLines::SetAll(const char* flag) {
  for (int i = 0; i < lbLines->count(); ++i) {
    curveActiveFlags_[static_cast<size_t>(i)] = flag;
    SetLineNames(i);
  }
}

// With exactly one row selected, the current row is toggled, and nothing is toggled if there is
// none. With several rows selected, each is toggled once. With none selected, the loop does
// nothing.
void TfrmActiveLines::ActivateDesactivateSelected() {
  const QList<QListWidgetItem*> selected = lbLines->selectedItems();
  if (selected.size() == 1) {
    if (lbLines->currentRow() >= 0) Toggle(lbLines->currentRow());
    return;
  }
  for (QListWidgetItem* item : selected) Toggle(lbLines->row(item));
}
