/*
 * Builds a TDataEdit and a QLabel for each TNumericField description, and moves values between
 * them and TProgramData. Load records each field's text and whether the stored value lay outside
 * the field's range. Commit passes CommitFields only the values typed or loaded out of range, and
 * nullopt for the rest. It reports a change only when a typed field's stored value then differs.
 * TNumericFieldDialog plugs these into TInputDialog.
 */
#include "app/dialogs/widgets/numeric_fields.h"

#include <QLabel>
#include <optional>

#include "common/widgets/data_edit.h"
#include "platform/guarded_call.h"
#include "project/program_data.h"
#include "project/project_modified.h"

namespace app {

// Entries keep pointers into fields, so the span's storage must outlive this object.
TNumericFields::TNumericFields(std::span<const TNumericField> fields, QWidget* parent) : fields_(fields) {
  for (const TNumericField& description : fields) {
    auto* edit = new TDataEdit(parent);
    edit->setObjectName(QString::fromLatin1(description.Name));
    auto* label = new QLabel(parent);
    edit->SetIntegerOnly(description.IntegerOnly);
    edit->SetMaxVal(description.MaxVal);
    edit->SetMinVal(description.MinVal);
    edit->SetNumber(description.DesignValue);
    edit->SetUnitsString(description.UnitsCode);
    edit->SetCaption(description.Caption);
    edit->SetEditLabel(label);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0.000000000000")));
    entries_.push_back({&description, edit, label, {}});
  }
}

void TNumericFields::Place(std::size_t index, QGridLayout& grid, int row) const {
  grid.addWidget(entries_[index].Label, row, 0);
  grid.addWidget(entries_[index].Edit, row, 1);
}

void TNumericFields::Load(const TProgramData& project) {
  for (TEntry& entry : entries_) {
    const TNumericField& description = *entry.Description;
    // Units are set before the number, so the value shows in the project's units.
    if (description.FollowsUnits) entry.Edit->SetUnits(project.Units);
    if (description.Enabled) entry.Edit->setEnabled(description.Enabled(project));
    const long double shown = ShownValue(description, project);
    entry.Edit->SetNumber(shown);
    entry.LoadedText = entry.Edit->text();
    // Written as !(shown <= max) so a NaN is flagged as well, and that value is written back on
    // commit.
    entry.LoadedAtBound = shown < entry.Edit->MinVal() || !(shown <= entry.Edit->MaxVal());
  }
}

bool TNumericFields::Commit(TProgramData& project) {
  // A value the load brought to a bound is stored, but only the user's
  // edits count as a change: looking at a new project marks nothing.
  std::vector<std::optional<long double>> shown;
  std::vector<std::optional<long double>> typedBefore;
  for (const TEntry& entry : entries_) {
    const bool typed = entry.Edit->text() != entry.LoadedText;
    // An untouched field in range passes nullopt, and its stored value stays exactly as it was.
    shown.push_back(typed || entry.LoadedAtBound ? std::optional(entry.Edit->Number()) : std::nullopt);
    typedBefore.push_back(typed ? std::optional(entry.Description->Get(project)) : std::nullopt);
  }
  CommitFields(fields_, shown, project);
  bool changed = false;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    changed = changed || (typedBefore[i] && entries_[i].Description->Get(project) != *typedBefore[i]);
  // The shown text becomes the new baseline, so committing again without edits is not a change.
  for (TEntry& entry : entries_) {
    entry.LoadedText = entry.Edit->text();
    entry.LoadedAtBound = false;
  }
  return changed;
}

void TNumericFields::MarkModifiedOnEdit() const {
  for (const TEntry& entry : entries_)
    QObject::connect(entry.Edit, &QLineEdit::textEdited, entry.Edit,
                     [] { platform::GuardedCall([] { SetProjectModified(true); }); });
}

void TNumericFieldDialog::LoadFields() { fields_.Load(*ProgramData); }

bool TNumericFieldDialog::CommitFields() { return fields_.Commit(*ProgramData); }

}  // namespace app
