#include "app/dialogs/widgets/numeric_fields.h"

#include <QLabel>
#include <optional>

#include "common/widgets/data_edit.h"
#include "platform/guarded_call.h"
#include "project/main_services.h"
#include "project/program_data.h"

namespace app {

TNumericFields::TNumericFields(std::span<const TNumericField> fields, QWidget* parent) : fields_(fields) {
  for (const TNumericField& spec : fields) {
    auto* edit = new TDataEdit(parent);
    edit->setObjectName(QString::fromLatin1(spec.Name));
    auto* label = new QLabel(parent);
    edit->SetIntegerOnly(spec.IntegerOnly);
    edit->SetMaxVal(spec.MaxVal);
    edit->SetMinVal(spec.MinVal);
    edit->SetNumber(spec.DesignValue);
    edit->SetUnitsString(spec.UnitsCode);
    edit->SetCaption(spec.Caption);
    edit->SetEditLabel(label);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0.000000000000")));
    entries_.push_back({&spec, edit, label, {}});
  }
}

void TNumericFields::Place(std::size_t index, QGridLayout& grid, int row) const {
  grid.addWidget(entries_[index].Label, row, 0);
  grid.addWidget(entries_[index].Edit, row, 1);
}

void TNumericFields::Load(const TProgramData& project) {
  for (TEntry& entry : entries_) {
    const TNumericField& spec = *entry.Spec;
    if (spec.FollowsUnits) entry.Edit->SetUnits(project.Units);
    if (spec.Enabled) entry.Edit->setEnabled(spec.Enabled(project));
    const long double shown = ShownValue(spec, project);
    entry.Edit->SetNumber(shown);
    entry.LoadedText = entry.Edit->text();
    entry.LoadedAtBound = shown < entry.Edit->MinVal() || !(shown <= entry.Edit->MaxVal());
  }
}

bool TNumericFields::Commit(TProgramData& project) {
  std::vector<std::optional<long double>> shown;
  for (const TEntry& entry : entries_) {
    const bool edited = entry.LoadedAtBound || entry.Edit->text() != entry.LoadedText;
    shown.push_back(edited ? std::optional(entry.Edit->Number()) : std::nullopt);
  }
  const bool changed = CommitFields(fields_, shown, project);
  for (TEntry& entry : entries_) {
    entry.LoadedText = entry.Edit->text();
    entry.LoadedAtBound = false;
  }
  return changed;
}

void TNumericFields::MarkModifiedOnEdit() const {
  for (const TEntry& entry : entries_)
    QObject::connect(entry.Edit, &QLineEdit::textEdited, entry.Edit,
                     [] { platform::GuardedCall([] { MainForm::SetModified(true); }); });
}

void TNumericFieldDialog::LoadFields() { fields_.Load(*ProgramData); }

bool TNumericFieldDialog::CommitFields() { return fields_.Commit(*ProgramData); }

}  // namespace app
