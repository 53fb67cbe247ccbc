#pragma once
// TRadioAnalysis, "Analysis Type": one of four kinds of analysis. A choice
// sets the project's type (and subtype) at once; nothing is validated.
// Leaving the dialog writes the item only when it is not the one loaded or
// committed last, so a type or subtype set elsewhere meanwhile stays.

#include <array>

#include "app/dialogs/widgets/input_dialog.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace app {

class TRadioAnalysis final : public TInputDialog {
  Q_OBJECT

 public:
  TRadioAnalysis();

  void RadioGroup1Click();
  // The item selected, or -1.
  int ItemIndex() const;

  QGroupBox* RadioGroup1 = nullptr;
  std::array<QRadioButton*, 4> Items{};

 protected:
  void LoadFields() override;
  bool CommitFields() override;

 private:
  QButtonGroup* buttons_;
  int committedItem_ = -1;
};

}  // namespace app
