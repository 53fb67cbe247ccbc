#pragma once
// The numeric fields of one dialog, each a TDataEdit with its label, made
// from their descriptions. Loading remembers the text each field showed: a
// commit leaves the value of a field the user did not change exactly as
// stored, with no round trip through its text and unit conversion (and so
// marks nothing), unless the load had to bring the value to a bound. A commit
// counts as a load for this.

#include <QGridLayout>
#include <span>
#include <string>
#include <vector>

#include "app/dialogs/dialog_fields.h"
#include "app/dialogs/widgets/input_dialog.h"

class QLabel;
class TDataEdit;
class TProgramData;

namespace app {

class TNumericFields {
 public:
  // The fields and their labels, children of parent; not yet placed.
  TNumericFields(std::span<const TNumericField> fields, QWidget* parent);

  std::size_t Count() const { return entries_.size(); }
  TDataEdit* Field(std::size_t index) const { return entries_[index].Edit; }
  QLabel* Label(std::size_t index) const { return entries_[index].Label; }
  // Places field index at row of grid: the label left, the field right.
  void Place(std::size_t index, QGridLayout& grid, int row) const;

  // Units (where the field follows them), enabled state and value.
  void Load(const TProgramData& project);
  // Raises the fields' errors before anything is written. What a field
  // shows once committed counts as unchanged again.
  bool Commit(TProgramData& project);
  // Every change the user makes to a field's text marks the project modified.
  void MarkModifiedOnEdit() const;

 private:
  struct TEntry {
    const TNumericField* Description;
    TDataEdit* Edit;
    QLabel* Label;
    QString LoadedText;
    bool LoadedAtBound = false;
  };
  std::span<const TNumericField> fields_;
  std::vector<TEntry> entries_;
};

// An input dialog whose values are all numeric fields of the project.
class TNumericFieldDialog : public TInputDialog {
  Q_OBJECT

 protected:
  TNumericFieldDialog(const char* formName, const char* caption, std::span<const TNumericField> fields)
      : TInputDialog(formName, caption, TBorder::Single), fields_(fields, this) {}

  void LoadFields() override;
  bool CommitFields() override;

  TNumericFields fields_;
};

}  // namespace app
