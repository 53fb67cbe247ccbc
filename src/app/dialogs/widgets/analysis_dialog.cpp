/*
 * Builds the four-button analysis-type dialog and ties its button group to the project. Checking a
 * button commits at once, through RadioGroup1Click, CommitFields and ApplyAnalysisItem. LoadFields
 * sets the buttons from AnalysisItem with the group's signals blocked, so loading never commits.
 * It records the loaded item in committedItem_, and CommitFields writes only a selection that
 * differs from it.
 */
#include "app/dialogs/widgets/analysis_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialogs/analysis_type.h"
#include "platform/guarded_call.h"
#include "project/program_data.h"
#include "project/project_modified.h"

namespace app {

TRadioAnalysis::TRadioAnalysis() : TInputDialog("RadioAnalysis", "Analysis Type", TBorder::Single) {
  RadioGroup1 = new QGroupBox(QStringLiteral("Select Type of Analysis"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  buttons_ = new QButtonGroup(this);
  auto* items = new QVBoxLayout(RadioGroup1);
  for (std::size_t i = 0; i < Items.size(); ++i) {
    Items[i] = new QRadioButton(QString::fromLatin1(kAnalysisItems[i]), RadioGroup1);
    // The id of each button is its index in Items, so checkedId gives the item index directly.
    buttons_->addButton(Items[i], static_cast<int>(i));
    items->addWidget(Items[i]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RadioGroup1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Chosen by any route: the mouse, the keyboard or an assistive tool.
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    // idToggled also fires for the button being unchecked; only the one being checked commits.
    if (checked) platform::GuardedCall([this] { RadioGroup1Click(); });
  });
}

int TRadioAnalysis::ItemIndex() const { return buttons_->checkedId(); }

void TRadioAnalysis::LoadFields() {
  const std::optional<int> item = AnalysisItem(*ProgramData);
  // Any other combination selects nothing, so leaving the dialog keeps it.
  const QSignalBlocker loading(buttons_);
  // An exclusive group keeps one button checked, so exclusivity is lifted while the buttons are
  // set; with no matching item all stay unchecked and ItemIndex returns -1.
  buttons_->setExclusive(false);
  for (std::size_t i = 0; i < Items.size(); ++i) Items[i]->setChecked(item == static_cast<int>(i));
  buttons_->setExclusive(true);
  committedItem_ = ItemIndex();
}

bool TRadioAnalysis::CommitFields() {
  // Example: loaded item 2, still 2 on leaving, returns false and writes nothing; -1 writes
  // nothing either.
  if (ItemIndex() < 0 || ItemIndex() == committedItem_) return false;
  committedItem_ = ItemIndex();
  return ApplyAnalysisItem(*ProgramData, committedItem_);
}

void TRadioAnalysis::RadioGroup1Click() {
  if (CommitFields()) SetProjectModified(true);
}

}  // namespace app
