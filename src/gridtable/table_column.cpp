/*
 * Gives each row of a table column its own row object in rowObjects_. CreateRowObject makes it
 * from the template that enum column 0 selects, or through the owner table's OnInitRow hook when
 * no template resolves. Row inserts, deletes and truncation keep rowObjects_ parallel to the base
 * column's rows, and the rows after the change are renumbered. Changed flags, hiding and unit
 * changes go straight to each sub-table, and to other row objects through the owner's hooks.
 * Buttons come from the editing window in AllocateControls, are tagged with their row and open
 * that row's object when clicked; FreeControls drops them.
 */
#include "gridtable/table_column.h"

#include <algorithm>

#include "common/format_text.h"
#include "common/list_index_error.h"
#include "gridtable/column_types.h"
#include "gridtable/component_stream.h"
#include "gridtable/grid_errors.h"
#include "gridtable/grid_table.h"
#include "gridtable/table_editor.h"

namespace {

// Written before the template list, so ReadTemplates can tell this layout apart from the one that
// stores a single integer.
constexpr const char* kTableColumnMarker = "FLEXCOLUMN2";

// Gives nullptr for a missing table, a table without columns, or a column 0 of another kind;
// callers then fall back to enum value 1.
TEnumColumn* EnumColumnZero(TGridTable* table) {
  if (table == nullptr || table->ColumnCount() == 0) return nullptr;
  return dynamic_cast<TEnumColumn*>(&table->Columns(0));
}

std::unique_ptr<TColumn> CreateTableColumn(TGridTable* table) { return std::make_unique<TTableColumn>(table); }

std::unique_ptr<TColumn> ReadTableColumn(TGridTable* table, TStreamReader& reader) {
  auto column = std::make_unique<TTableColumn>(table);
  column->ReadBaseDefinition(reader);
  column->ReadTemplates(reader);
  return column;
}

}  // namespace

// Registers the kind's factories, one for a new column and one for a column read from a stream.
const TColumnClass TTableColumn::Class{&CreateTableColumn, &ReadTableColumn};

TTableColumn::TTableColumn(TGridTable* table) : TColumn(table), ownerTable_(table) {}

TTableColumn::~TTableColumn() {
  buttons_.clear();
  rowObjects_.clear();
}

// Gives -1 when the owner's column list does not hold this column at its recorded index.
int TTableColumn::ColumnIndex() const { return ownerTable_->IndexOfColumn(this); }

void TTableColumn::InsertRows(TGridTable* table, int index, int count) {
  // index may equal the row count, which appends. Each slot is inserted as nullptr first, so that
  // CreateRowObject finds the row in range.
  if (index < 0 || index > static_cast<int>(rowObjects_.size())) RaiseListIndexError(index);
  for (int r = index; r < index + count; ++r) {
    rowObjects_.insert(rowObjects_.begin() + r, nullptr);
    CreateRowObject(table, r);
  }
  // The old rows after the block moved down by count. With 5 rows and 2 inserted at 1, old row 1
  // now sits at index 3 and gets RowNumber 4.
  RenumberRows(index + count);
  TColumn::InsertRows(table, index, count);
}

void TTableColumn::DeleteRow(int row) {
  // The base row goes first; the rows after it move up by one and are renumbered from row.
  TColumn::DeleteRow(row);
  rowObjects_.erase(rowObjects_.begin() + row);
  RenumberRows(row);
}

void TTableColumn::TruncateRows(int count) {
  TColumn::TruncateRows(count);
  // The last first, as deleting them one by one would.
  while (static_cast<int>(rowObjects_.size()) > count) rowObjects_.pop_back();
}

TGridTable* TTableColumn::GetTable(int row) {
  TRowObject* object = GetObject(row);
  if (object == nullptr) return nullptr;
  auto* table = dynamic_cast<TGridTable*>(object);
  // An object that OnInitRow made of another type raises here, rather than reading as an empty
  // row.
  if (table == nullptr) throw EInvalidCast(kWrongTypeText);
  return table;
}

TRowObject* TTableColumn::GetObject(int row) {
  CheckRow(row);
  return rowObjects_[static_cast<std::size_t>(row)].get();
}

// Stops at the first changed row. A sub-table answers for itself, including its own table columns.
// Any other object counts as unchanged unless OnGetChanged reports otherwise.
bool TTableColumn::GetChanged() const {
  for (std::size_t r = 0; r < rowObjects_.size(); ++r) {
    TRowObject* object = rowObjects_[r].get();
    if (object == nullptr) continue;
    if (auto* table = dynamic_cast<TGridTable*>(object)) {
      if (table->GetChanged()) return true;
    } else if (ownerTable_->OnGetChanged) {
      bool changed = false;
      ownerTable_->OnGetChanged(*ownerTable_, ColumnIndex(), static_cast<int>(r), object, changed);
      if (changed) return true;
    }
  }
  return false;
}

void TTableColumn::ResetChanged() {
  for (std::size_t r = 0; r < rowObjects_.size(); ++r) {
    TRowObject* object = rowObjects_[r].get();
    if (object == nullptr) continue;
    if (auto* table = dynamic_cast<TGridTable*>(object))
      table->ResetChanged();
    else if (ownerTable_->OnResetChanged)
      ownerTable_->OnResetChanged(*ownerTable_, ColumnIndex(), static_cast<int>(r), object);
  }
}

void TTableColumn::HideForms() {
  for (std::size_t r = 0; r < rowObjects_.size(); ++r) {
    TRowObject* object = rowObjects_[r].get();
    if (object == nullptr) continue;
    if (auto* table = dynamic_cast<TGridTable*>(object))
      table->Hide();
    else if (ownerTable_->OnHide)
      ownerTable_->OnHide(*ownerTable_, ColumnIndex(), static_cast<int>(r), object);
  }
}

// Empty rows are not skipped here: a null object fails the cast and reaches OnSetUnits as nullptr.
void TTableColumn::SetUnits(int system) {
  for (std::size_t r = 0; r < rowObjects_.size(); ++r) {
    TRowObject* object = rowObjects_[r].get();
    if (auto* table = dynamic_cast<TGridTable*>(object))
      table->SetUnits(system);
    else if (ownerTable_->OnSetUnits)
      ownerTable_->OnSetUnits(*ownerTable_, ColumnIndex(), static_cast<int>(r), object, system);
  }
}

// Only sub-tables are checked; hook-made objects are not asked, so they cannot stop a unit change
// beforehand.
void TTableColumn::CheckUnits(int system) const {
  for (const auto& object : rowObjects_)
    if (const auto* table = dynamic_cast<const TGridTable*>(object.get())) table->CheckUnits(system);
}

// The column is at least two inches wide at the canvas resolution: at 96 pixels per inch, that is
// 192 pixels.
int TTableColumn::GetWidth(const TTextMetrics& canvas) const {
  return std::max(TColumn::GetWidth(canvas), 2 * canvas.PixelsPerInch());
}

void TTableColumn::WriteDefinition(TStreamWriter& writer) const {
  TColumn::WriteDefinition(writer);
  writer.WriteString(kTableColumnMarker);
  writer.WriteListBegin();
  // Each entry is saved as the Identifier of the table it resolves to now, or -1 when it resolves
  // to none. Reading it back therefore gives identifier entries only.
  for (int i = 0; i < templates_.Count(); ++i) {
    const TGridTable* table = templates_.Tables(i);
    writer.WriteInteger(table != nullptr ? table->Identifier() : -1);
  }
  writer.WriteListEnd();
}

void TTableColumn::ReadTemplates(TStreamReader& reader) {
  // ReadString consumes the marker either way. Any other string is dropped, and the single integer
  // that follows is read instead.
  if (reader.ReadString() == kTableColumnMarker) {
    reader.ReadListBegin();
    while (!reader.EndOfList()) templates_.AddIdentifier(reader.ReadInteger());
    reader.ReadListEnd();
    return;
  }
  const int value = reader.ReadInteger();
  const TEnumColumn* enumColumn = EnumColumnZero(ownerTable_);
  // Without an enum column 0, the integer becomes one position entry, and every row will use it.
  if (enumColumn == nullptr) {
    templates_.AddIndex(value);
    return;
  }
  const int items = static_cast<int>(enumColumn->Items().size());
  // With an enum column 0 there is one entry per item: the stored position when HardwiredButton is
  // set, else identifiers 1..n, so 3 items give identifiers 1, 2 and 3.
  for (int i = 1; i <= items; ++i) {
    if (ownerTable_->HardwiredButton())
      templates_.AddIndex(value);
    else
      templates_.AddIdentifier(i);
  }
}

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable* table) const {
  auto copy = TColumn::Clone(table);
  auto& column = static_cast<TTableColumn&>(*copy);
  // The copy holds position entries only, each resolved now; an entry that names no table becomes
  // -1.
  for (int i = 0; i < templates_.Count(); ++i) column.templates_.AddIndex(templates_.TableIndex(i));
  return copy;
}

void TTableColumn::CreateRowObject(TGridTable* table, int row) {
  if (row < 0 || row >= static_cast<int>(rowObjects_.size())) RaiseListIndexError(row);
  TEnumColumn* enumColumn = EnumColumnZero(table);
  // Enum value 2 picks entry 1. A value of 0, or one above Templates().Count(), makes Tables raise
  // EListError.
  const int enumValue = enumColumn != nullptr ? enumColumn->GetInteger(row) : 1;
  const TGridTable* templateTable = templates_.Tables(enumValue - 1);
  auto& entry = rowObjects_[static_cast<std::size_t>(row)];
  if (templateTable != nullptr) {
    // row + 1 because RowNumber is 1-based.
    entry = TGridTable::CreateCopy(table, row + 1, *templateTable);
  } else if (ownerTable_->OnInitRow) {
    std::unique_ptr<TRowObject> object;
    ownerTable_->OnInitRow(*ownerTable_, ColumnIndex(), row, enumValue, object);
    // OnSetRow gets the 0-based row, here as in RenumberRows; OnInitRow may leave the object null,
    // and the row then holds nothing.
    if (ownerTable_->OnSetRow) ownerTable_->OnSetRow(*ownerTable_, ColumnIndex(), object.get(), row);
    entry = std::move(object);
  } else {
    entry.reset();
  }
  // Only a button tagged with this row is recaptioned, since buttons cover just the rows given to
  // AllocateControls.
  for (const auto& button : buttons_)
    if (button->Tag == row) button->SetCaption(ButtonCaption(row));
}

std::string TTableColumn::ButtonCaption(int row) const {
  std::string text;
  if (row >= 0 && row < static_cast<int>(rowObjects_.size())) {
    TRowObject* object = rowObjects_[static_cast<std::size_t>(row)].get();
    if (auto* table = dynamic_cast<TGridTable*>(object))
      text = table->Caption();
    else if (ownerTable_->OnGetButtonCaption)
      ownerTable_->OnGetButtonCaption(*ownerTable_, ColumnIndex(), row, object, text);
  }
  // Row 4 with nothing in it, or with no caption hook, gives "5: ".
  return Format("%d: %s", row + 1, text);
}

void TTableColumn::RenumberRows(int from) {
  // A negative from starts at 0. Empty rows also reach OnSetRow, with a null object.
  for (int r = std::max(from, 0); r < static_cast<int>(rowObjects_.size()); ++r) {
    TRowObject* object = rowObjects_[static_cast<std::size_t>(r)].get();
    if (auto* table = dynamic_cast<TGridTable*>(object))
      table->SetRowNumber(r + 1);
    else if (ownerTable_->OnSetRow)
      ownerTable_->OnSetRow(*ownerTable_, ColumnIndex(), object, r);
  }
}

TCellControl* TTableColumn::GetControl(int index) {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) RaiseListIndexError(index);
  return buttons_[static_cast<std::size_t>(index)].get();
}

void TTableColumn::AllocateControls(TTableEditor* parent, int topRow, int count) {
  // Buttons belong to one window: a different parent raises until FreeControls has run.
  if (controlParent_ != nullptr && controlParent_ != parent)
    throw Exception("Attempt to change parent with controls already allocated");
  if (parent == nullptr) throw Exception("null parent");
  if (topRow < 0 || topRow >= RowCount()) throw EAssertionFailed(Format("ATopRow %d", topRow));
  // The range must lie within the rows: with 10 rows, topRow 8 and count 3 raise.
  if (count <= 0 || topRow + count > RowCount()) throw EAssertionFailed(Format("ACount %d", count));
  controlParent_ = parent;
  // Surplus buttons are freed and missing ones are created hidden; this method never shows or
  // places them.
  buttons_.resize(std::min(buttons_.size(), static_cast<std::size_t>(count)));
  while (static_cast<int>(buttons_.size()) < count) {
    buttons_.push_back(parent->CreateButton([this](TButtonControl& button) { ButtonClicked(button); }));
    buttons_.back()->SetVisible(false);
  }
  for (int i = 0; i < count; ++i) {
    TButtonControl& button = *buttons_[static_cast<std::size_t>(i)];
    // Tags run from topRow on: topRow 10 and count 3 give tags 10, 11 and 12, with captions
    // starting "11: ", "12: " and "13: ".
    button.Tag = topRow + i;
    button.SetCaption(ButtonCaption(topRow + i));
    button.BringToFront();
  }
}

void TTableColumn::ButtonClicked(TButtonControl& button) {
  // The row is the tag set by the last AllocateControls.
  const int row = button.Tag;
  TRowObject* object = GetObject(row);
  if (auto* table = dynamic_cast<TGridTable*>(object)) {
    // A sub-table opens modally when the owner's window is modal, and non-modally otherwise.
    if (ownerTable_->IsModal())
      table->ShowModal();
    else
      table->Show();
  } else if (ownerTable_->OnButtonClick) {
    ownerTable_->OnButtonClick(*ownerTable_, ColumnIndex(), row, object);
  }
}

void TTableColumn::FreeControls() {
  // Clearing the parent lets a later AllocateControls take a different window.
  controlParent_ = nullptr;
  buttons_.clear();
}
