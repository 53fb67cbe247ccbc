/*
 * Implements the abstract grid column and the column-kind registry. A column keeps only a row
 * count until a caller asks Data for a cell handle. The first such request builds rowList_ with
 * one slot per row, and from then on every insert, delete or truncate keeps that list and the
 * handles' row numbers in step. Handles come from fixed blocks and go to a spare list when their
 * row is removed. Typed accessors in the base raise EInvalidCast, so each kind overrides only what
 * it stores. The registry maps column classes to the kind numbers of the definition stream.
 */
#include "gridtable/column.h"

#include <algorithm>
#include <cassert>

#include "common/list_index_error.h"
#include "gridtable/column_types.h"
#include "gridtable/component_stream.h"
#include "gridtable/grid_errors.h"
#include "gridtable/grid_table.h"
#include "gridtable/table_column.h"
#include "platform/errors.h"

// --- TData -----------------------------------------------------------------

long double TData::AsFloat() const { return column_->GetFloat(Row()); }
int TData::AsInteger() const { return column_->GetInteger(Row()); }
TGridTable* TData::AsTable() const { return column_->GetTable(Row()); }
std::string TData::GetText() const { return column_->GetText(Row()); }
void TData::SetFloat(long double value) { column_->SetFloat(Row(), value); }
void TData::SetInteger(int value) { column_->SetInteger(Row(), value); }
void TData::SetText(const std::string& text) { column_->SetText(Row(), text); }

// --- TColumn ---------------------------------------------------------------

TColumn::TColumn(TGridTable*) {}

TColumn::~TColumn() = default;

void TColumn::InsertRows(TGridTable*, int index, int count) {
  // index may equal RowCount, which appends. The count is added even when no handle list exists
  // yet, because Data builds that list from rowCount_ later.
  if (index < 0 || index > RowCount()) RaiseListIndexError(index);
  if (count <= 0) return;
  rowCount_ += count;
  if (rowList_.empty()) return;
  // The new slots hold no handle. Handles after them move down by count, so Renumber starts at the
  // first row past the inserted block.
  rowList_.insert(rowList_.begin() + index, static_cast<std::size_t>(count), nullptr);
  Renumber(index + count);
}

void TColumn::DeleteRow(int row) {
  CheckRow(row);
  --rowCount_;
  if (rowList_.empty()) return;
  // The removed row's handle goes to the spare list for reuse and is not freed, since it lives
  // inside a block.
  if (TData* handle = rowList_[static_cast<std::size_t>(row)]) spareHandles_.push_back(handle);
  rowList_.erase(rowList_.begin() + row);
  Renumber(row);
}

void TColumn::TruncateRows(int count) {
  rowCount_ = count;
  // The loop walks down from the last row, matching the one-by-one deletion that the header
  // describes, and keeps every handle it drops for reuse.
  for (std::size_t r = rowList_.size(); r-- > static_cast<std::size_t>(count);)
    if (rowList_[r] != nullptr) spareHandles_.push_back(rowList_[r]);
  if (!rowList_.empty()) rowList_.resize(static_cast<std::size_t>(count));
}

void TColumn::Renumber(int first) {
  for (std::size_t r = static_cast<std::size_t>(first); r < rowList_.size(); ++r)
    if (rowList_[r] != nullptr) rowList_[r]->row_ = static_cast<int>(r);
}

// This is const because Data is const. The spare list, the blocks and blockUsed_ are mutable for
// that reason. blockUsed_ starts at kHandleBlock, so the first call allocates a block.
TData* TColumn::NewHandle(int row) const {
  TData* handle;
  if (!spareHandles_.empty()) {
    handle = spareHandles_.back();
    spareHandles_.pop_back();
  } else {
    if (blockUsed_ == kHandleBlock) {
      handleBlocks_.push_back(std::unique_ptr<TData[]>(new TData[kHandleBlock]));
      blockUsed_ = 0;
    }
    handle = &handleBlocks_.back()[static_cast<std::size_t>(blockUsed_++)];
    // Only a handle fresh from a block needs its column set. A spare handle came from this same
    // column's rowList_, so it already points here.
    handle->column_ = const_cast<TColumn*>(this);
  }
  handle->row_ = row;
  return handle;
}

int TColumn::CaptionCount() const { return static_cast<int>(captionLines_.size()); }

std::string TColumn::GetCaption(int index) const {
  if (index < 0 || index >= CaptionCount()) RaiseListIndexError(index);
  return captionLines_[static_cast<std::size_t>(index)];
}

TGridTable* TColumn::GetTable(int) { throw EInvalidCast(kWrongTypeText); }
long double TColumn::GetFloat(int) const { throw EInvalidCast(kWrongTypeText); }
void TColumn::SetFloat(int, long double) { throw EInvalidCast(kWrongTypeText); }
int TColumn::GetInteger(int) const { throw EInvalidCast(kWrongTypeText); }
void TColumn::SetInteger(int, int) { throw EInvalidCast(kWrongTypeText); }
TRowObject* TColumn::GetObject(int) { throw EInvalidCast(kWrongTypeText); }
std::string TColumn::GetText(int) const { return {}; }
void TColumn::SetText(int, const std::string&) {}
bool TColumn::GetChanged() const { return false; }
void TColumn::ResetChanged() {}
void TColumn::HideForms() {}
void TColumn::SetUnits(int) {}

void TColumn::CheckUnits(int) const {}

int TColumn::RowGroup() const {
  int group = 1;
  // The handler may overwrite group. If it does nothing, the group stays 1 and each row is its own
  // group.
  if (OnGetRowGroup) OnGetRowGroup(const_cast<TColumn&>(*this), group);
  return group;
}

int TColumn::GetWidth(const TTextMetrics& canvas) const {
  int width = 0;
  // The two trailing spaces give each caption line a margin. The widest line decides, and a column
  // without captions is 0 wide.
  for (int i = 0; i < CaptionCount(); ++i) width = std::max(width, canvas.TextWidth(GetCaption(i) + "  "));
  return width;
}

// ReadBaseDefinition reads these fields back in this same order. Kinds append their own fields
// after this base part.
void TColumn::WriteDefinition(TStreamWriter& writer) const {
  writer.WriteListBegin();
  for (const std::string& line : captionLines_) writer.WriteString(line);
  writer.WriteListEnd();
  writer.WriteBoolean(Visible);
  writer.WriteBoolean(Grouped);
}

void TColumn::ReadBaseDefinition(TStreamReader& reader) {
  captionLines_.clear();
  reader.ReadListBegin();
  while (!reader.EndOfList()) captionLines_.push_back(reader.ReadString());
  reader.ReadListEnd();
  Visible = reader.ReadBoolean();
  Grouped = reader.ReadBoolean();
}

TCellControl* TColumn::GetControl(int) { throw EAssertionFailed("Column has no controls"); }
void TColumn::AllocateControls(TTableEditor*, int, int) {}
void TColumn::FreeControls() {}

std::unique_ptr<TColumn> TColumn::Clone(TGridTable* table) const {
  // The copy is made through the kind's own Create factory, so it has the derived type. Grouped
  // keeps its default, false.
  std::unique_ptr<TColumn> copy = ClassType().Create(table);
  copy->Visible = Visible;
  copy->captionLines_ = captionLines_;
  return copy;
}

TData& TColumn::Data(int row) const {
  CheckRow(row);
  // The handle list is created lazily here, sized to the current row count with every slot empty.
  if (rowList_.empty()) rowList_.resize(static_cast<std::size_t>(rowCount_), nullptr);
  TData*& handle = rowList_[static_cast<std::size_t>(row)];
  if (handle == nullptr) handle = NewHandle(row);
  return *handle;
}

// A handle from another column, or a null pointer, gives -1 rather than a row.
int TColumn::IndexOfData(const TData* data) const { return data != nullptr && data->column_ == this ? data->row_ : -1; }

void TColumn::Changed(int row) {
  if (OnChange) OnChange(*this, row);
}

void TColumn::CheckRow(int row) const {
  if (row < 0 || row >= RowCount()) RaiseListIndexError(row);
}

// Rows are split into blocks of RowGroup() rows counted from row 0. For example, with a group of
// 3, row 7 gives first 6. The last row of the range is capped by RowCount, so with 8 rows the
// range is {6, 8}.
std::pair<int, int> TColumn::GroupRange(int row) const {
  if (!Grouped) return {row, row + 1};
  const int group = RowGroup();
  const int first = row / group * group;
  return {first, std::min(first + group, RowCount())};
}

// --- Registry --------------------------------------------------------------

namespace {

struct TColumnTypeStorage {
  const TColumnClass* ColumnClass;
  int Kind;
};

const TColumnClass* const kBuiltInKinds[] = {&TEnumColumn::Class, &TIntColumn::Class, &TFloatColumn::Class,
                                             &TTableColumn::Class, &TStringColumn::Class};

class TColumnTypeList {
 public:
  // The built-ins are registered with kind equal to their position in kBuiltInKinds, which matches
  // the kind constants 0 to 4 in the header.
  TColumnTypeList() {
    for (int kind = 0; kind < 5; ++kind) entries.push_back({kBuiltInKinds[kind], kind});
  }
  ~TColumnTypeList() {
    for (const TColumnClass* builtIn : kBuiltInKinds) Unregister(*builtIn);
    // Only the built-ins are removed here, so the assertion holds only if every other registered
    // class was unregistered before the program ends.
    assert(entries.empty() && "Column Type list not empty");
  }
  void Unregister(const TColumnClass& columnClass) {
    // The loop walks backwards so that erasing an entry does not skip the one after it. Every
    // entry for the class is removed, including duplicates.
    for (std::size_t i = entries.size(); i-- > 0;)
      if (entries[i].ColumnClass == &columnClass) entries.erase(entries.begin() + static_cast<long>(i));
  }
  std::vector<TColumnTypeStorage> entries;
};

TColumnTypeList& ColumnTypeList() {
  // The list is a function-local static, so it is built on first use and registers the built-ins
  // before any lookup.
  static TColumnTypeList list;
  return list;
}

}  // namespace

void RegisterColumnType(const TColumnClass& columnClass, int kind) {
  ColumnTypeList().entries.push_back({&columnClass, kind});
}

void UnregisterColumnType(const TColumnClass& columnClass) { ColumnTypeList().Unregister(columnClass); }

int ColumnKindOf(const TColumnClass& columnClass) {
  // When a class was registered more than once, the first entry in the list wins.
  for (const TColumnTypeStorage& entry : ColumnTypeList().entries)
    if (entry.ColumnClass == &columnClass) return entry.Kind;
  return -1;
}

const TColumnClass* ColumnClassOf(int kind) {
  for (const TColumnTypeStorage& entry : ColumnTypeList().entries)
    if (entry.Kind == kind) return entry.ColumnClass;
  return nullptr;
}
