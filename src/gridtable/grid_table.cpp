/*
 * Keeps a table of columns that share one row count, a global registry of tables with identifiers,
 * and the link to an editing window. Row changes go through the table: it updates rowCount_, has
 * every column insert, delete or truncate in whole row groups, and then fires OnRowsChanged.
 * Columns report back through the callbacks that AddColumn installs. When the first column is an
 * enumeration, each table column keeps one template per item, and storing that column's value
 * rebuilds the row's object in the first table column. Column definitions are written as a count
 * and then a kind plus a definition per column, and are read back in that order.
 */
#include "gridtable/grid_table.h"

#include <algorithm>
#include <utility>

#include "common/format_text.h"
#include "common/list_index_error.h"
#include "common/unit_system.h"
#include "gridtable/column_types.h"
#include "gridtable/component_stream.h"
#include "gridtable/table_column.h"
#include "gridtable/table_registry.h"
#include "platform/errors.h"

namespace {

// Each new table takes the next number; this counter never hands a number out twice.
int nextTableIdentifier = 0;

}  // namespace

const std::vector<TGridTable*>& GridTables() { return TTableRegistry::Tables(); }

TGridTable* GridTableByIndex(int index) {
  const auto& tables = GridTables();
  if (index < 0 || index >= static_cast<int>(tables.size())) return nullptr;
  return tables[static_cast<std::size_t>(index)];
}

int GridTableIndexOf(const TGridTable* table) {
  const auto& tables = GridTables();
  const auto found = std::find(tables.begin(), tables.end(), table);
  return found == tables.end() ? -1 : static_cast<int>(found - tables.begin());
}

int GridTableIndexOfIdentifier(int identifier) {
  // Negative identifiers never match.
  if (identifier < 0) return -1;
  const auto& tables = GridTables();
  for (std::size_t i = 0; i < tables.size(); ++i)
    if (tables[i]->Identifier() == identifier) return static_cast<int>(i);
  return -1;
}

TGridTable* GridTableWithIdentifier(int identifier) {
  return identifier < 0 ? nullptr : TTableRegistry::WithIdentifier(identifier);
}

// --- Life ------------------------------------------------------------------

TGridTable::TGridTable(TGridTable* owner)
    : owner_(owner), identifier_(nextTableIdentifier++), units_(owner != nullptr ? owner->Units() : kEnglishUnits) {
  // Registered as soon as it is built. A sub-table takes its owner's unit system; a table without
  // an owner starts in English units.
  TTableRegistry::Add(*this);
}

TGridTable::~TGridTable() {
  if (tableForm_ != nullptr) tableForm_->Release();
  // Callbacks are cleared before SetRowCount(0), so emptying the rows notifies no one during
  // destruction.
  OnRowsChanged = nullptr;
  OnCellChanged = nullptr;
  SetRowCount(0);
  columns_.clear();
  TTableRegistry::Remove(*this);
}

// Copies settings and clones the template's columns, but not its rows. The copy gets minRows_
// fresh rows, each column filling them with its own new value.
std::unique_ptr<TGridTable> TGridTable::CreateCopy(TGridTable* owner, int rowNumber, const TGridTable& templateTable) {
  auto table = std::make_unique<TGridTable>(owner);
  table->caption_ = templateTable.caption_;
  table->comments_ = templateTable.comments_;
  table->topLeft_ = templateTable.topLeft_;
  // Goes through the setter, so an invalid minimum in the template throws here.
  table->SetMinRows(templateTable.minRows_);
  table->maxRows_ = templateTable.maxRows_;
  for (const auto& column : templateTable.columns_) table->AddColumn(column->Clone(table.get()));
  table->SetRowNumber(rowNumber);
  table->SetRowCount(table->minRows_);
  table->FireRowsChanged();
  return table;
}

// --- Settings --------------------------------------------------------------

void TGridTable::SetIdentifier(int identifier) {
  // Swaps rather than duplicates: the table already holding identifier takes this table's old one.
  // Example: if A has 3 and B has 5, A.SetIdentifier(5) leaves B with 3.
  if (identifier < 0) return;
  TTableRegistry::ForEach([&](TGridTable& table) {
    if (table.identifier_ == identifier) table.identifier_ = identifier_;
  });
  identifier_ = identifier;
}

void TGridTable::SetMinRows(int minRows) {
  if (minRows < 1) throw Exception("Value must be greater than 0");
  minRows_ = minRows;
}

// Clamped to at least 1, so the group arithmetic in InsertRow and DeleteRow never divides by zero.
void TGridTable::SetRowGroup(int rowGroup) { rowGroup_ = std::max(1, rowGroup); }

const std::string& TGridTable::HelpPicture() const {
  // The maker runs once, on the first read; it is cleared before it runs and its result is cached.
  if (makeHelpPicture_) helpPicture_ = std::exchange(makeHelpPicture_, nullptr)();
  return helpPicture_;
}

void TGridTable::SetHelpPicture(std::string imageBytes) {
  // Each setter clears the other source, so only one of the picture and the maker is in effect.
  makeHelpPicture_ = nullptr;
  helpPicture_ = std::move(imageBytes);
  if (tableForm_ != nullptr) tableForm_->HelpPictureChanged();
}

void TGridTable::SetHelpPictureMaker(std::function<std::string()> make) {
  helpPicture_.clear();
  makeHelpPicture_ = std::move(make);
  if (tableForm_ != nullptr) tableForm_->HelpPictureChanged();
}

// --- Rows ------------------------------------------------------------------

void TGridTable::CheckRow(int row) const {
  if (row < 0 || row >= rowCount_) RaiseListIndexError(row);
}

void TGridTable::FireRowsChanged() {
  if (OnRowsChanged) OnRowsChanged();
}

void TGridTable::InsertGroup(int at) {
  // Rows are always added as a whole group of rowGroup_ rows at position at.
  rowCount_ += rowGroup_;
  for (const auto& column : columns_) column->InsertRows(this, at, rowGroup_);
}

void TGridTable::AddRow() {
  InsertGroup(rowCount_);
  FireRowsChanged();
}

void TGridTable::InsertRow(int row) {
  CheckRow(row);
  // Rounds down to the start of the row's group. Example: with groups of 3, row 7 inserts 3 rows
  // at 6.
  InsertGroup(row / rowGroup_ * rowGroup_);
  FireRowsChanged();
}

void TGridTable::DeleteRow(int row) {
  CheckRow(row);
  const int first = row / rowGroup_ * rowGroup_;
  // The last group may be short. Example: 8 rows in groups of 3, deleting row 7, gives first 6 and
  // count min(3, 2) = 2.
  const int count = std::min(rowGroup_, rowCount_ - first);
  rowCount_ -= count;
  for (const auto& column : columns_)
    for (int i = 0; i < count; ++i) column->DeleteRow(first);
  FireRowsChanged();
}

void TGridTable::SetRowCount(int count) {
  count = std::max(0, count);
  const int old = rowCount_;
  rowCount_ = count;
  // New rows in one insertion: no column's new rows depend on how they are
  // split into groups.
  for (const auto& column : columns_) {
    // Each column is compared with the target on its own, so a column whose row count differs from
    // the table's is still brought to count.
    if (column->RowCount() > count) column->TruncateRows(count);
    if (column->RowCount() < count) column->InsertRows(this, column->RowCount(), count - column->RowCount());
  }
  // Fires only when the table's own count changed.
  if (count != old) FireRowsChanged();
}

void TGridTable::SetRowNumber(int rowNumber) {
  rowNumber_ = rowNumber;
  if (tableForm_ != nullptr) tableForm_->SetCaption(caption_ + " " + RowPrefix());
}

std::string TGridTable::RowPrefix() const {
  std::string prefix = owner_ != nullptr ? owner_->RowPrefix() : std::string();
  // Appends to the owner's prefix. Example: owner row 2 and this row 5 give " 2 5"; row number 0
  // adds nothing.
  if (rowNumber_ != 0) prefix += Format(" %d", rowNumber_);
  return prefix;
}

// --- Cells and columns -----------------------------------------------------

TData& TGridTable::Cells(int col, int row) const { return Columns(col).Data(row); }

int TGridTable::VisibleColumnCount() const {
  return static_cast<int>(
      std::count_if(columns_.begin(), columns_.end(), [](const auto& column) { return column->Visible; }));
}

TColumn& TGridTable::VisibleColumns(int index) const {
  int seen = 0;
  for (const auto& column : columns_)
    if (column->Visible && seen++ == index) return *column;
  // Also reached for a negative index, which never equals seen.
  throw EListError("Index out of bounds");
}

int TGridTable::VisibleIndexOf(const TColumn* column) const {
  int visible = 0;
  for (const auto& each : columns_) {
    if (!each->Visible) continue;
    if (each.get() == column) return visible;
    ++visible;
  }
  return -1;
}

int TGridTable::HeaderRows() const {
  int rows = 0;
  for (const auto& column : columns_)
    if (column->Visible) rows = std::max(rows, column->CaptionCount());
  return rows;
}

bool TGridTable::ValidCell(int col, int row) const {
  // Uses the column's own row count rather than rowCount_.
  return col >= 0 && col < ColumnCount() && row >= 0 && row < columns_[static_cast<std::size_t>(col)]->RowCount();
}

void TGridTable::AddColumn(std::unique_ptr<TColumn> column) {
  TColumn& added = *column;
  added.OnChange = [this](TColumn& sender, int row) { ColumnChanged(sender, row); };
  added.OnSelect = [this](TColumn& sender, int row) { ColumnSelect(sender, row); };
  added.OnGetRowGroup = [this](TColumn&, int& group) { group = rowGroup_; };
  if (&added.ClassType() == &TEnumColumn::Class)
    static_cast<TEnumColumn&>(added).OnItemsChange = [this](TEnumColumn& sender) { EnumItemsChanged(sender); };
  // In the list before it gets rows, so that a table column's template
  // list is in step with column 0 when its rows create their sub-tables.
  added.tableIndex_ = ColumnCount();
  columns_.push_back(std::move(column));
  try {
    SyncTableColumns();
    if (added.RowCount() < rowCount_) added.InsertRows(this, added.RowCount(), rowCount_ - added.RowCount());
  } catch (...) {
    added.tableIndex_ = -1;
    columns_.pop_back();
    throw;
  }
  // Controls are made only when a window with visible rows is attached; AttachForm makes them for
  // columns already present.
  if (controlParent_ != nullptr && added.UsesControls() && controlParent_->VisibleRows() > 0)
    added.AllocateControls(controlParent_, controlParent_->FirstVisibleRow(), controlParent_->VisibleRows());
}

// By kind rather than by a cast, as every sub-table made runs through here.
void TGridTable::SyncTableColumns() {
  if (columns_.empty()) return;
  const TColumn& first = *columns_.front();
  // The number of templates is the item count of a leading enumeration column, or 1 otherwise.
  // Example: 3 items and 1 template add two templates with index -1.
  const int entries = &first.ClassType() == &TEnumColumn::Class
                          ? static_cast<int>(static_cast<const TEnumColumn&>(first).Items().size())
                          : 1;
  for (const auto& column : columns_) {
    if (&column->ClassType() != &TTableColumn::Class) continue;
    TGridTableList& templates = static_cast<TTableColumn&>(*column).Templates();
    while (templates.Count() < entries) templates.AddIndex(-1);
    while (templates.Count() > entries) templates.Delete(templates.Count() - 1);
  }
}

void TGridTable::ColumnChanged(TColumn& column, int row) {
  // By kind rather than by a cast: every stored value comes here.
  if (&column.ClassType() == &TEnumColumn::Class && columns_.front().get() == &column) {
    for (const auto& each : columns_) {
      if (&each->ClassType() == &TTableColumn::Class) {
        static_cast<TTableColumn&>(*each).CreateRowObject(this, row);
        break;
      }
    }
  }
  if (OnCellChanged) OnCellChanged(IndexOfColumn(&column), row);
}

void TGridTable::ColumnSelect(TColumn& column, int row) {
  // Shifts by one column and by the header rows to reach the editor's cell coordinates.
  if (tableForm_ != nullptr) tableForm_->SelectCell(VisibleIndexOf(&column) + 1, row + HeaderRows());
}

void TGridTable::EnumItemsChanged(TEnumColumn& column) {
  if (!columns_.empty() && columns_.front().get() == &column) SyncTableColumns();
}

// --- Changed flags and units -----------------------------------------------

bool TGridTable::GetChanged() const {
  return changed_ ||
         std::any_of(columns_.begin(), columns_.end(), [](const auto& column) { return column->GetChanged(); });
}

void TGridTable::SetChanged(bool value) {
  // true sets only the table's flag; false also clears every column's flag.
  if (value)
    changed_ = true;
  else
    ResetChanged();
}

void TGridTable::ResetChanged() {
  changed_ = false;
  for (const auto& column : columns_) column->ResetChanged();
}

void TGridTable::SetUnits(int system) {
  if (system == units_) return;
  // All columns are checked before any converts, so a column that raises in CheckUnits stops the
  // change while every value is still in the old system.
  CheckUnits(system);
  for (const auto& column : columns_) column->SetUnits(system);
  units_ = system;
  FireRowsChanged();
}

void TGridTable::CheckUnits(int system) const {
  if (system == units_) return;
  for (const auto& column : columns_) column->CheckUnits(system);
}

// --- Editing window --------------------------------------------------------

void TGridTable::ShowForm(bool modal) {
  // Does nothing without a visible column or a factory; an existing window is reused.
  if (VisibleColumnCount() == 0) return;
  if (tableForm_ == nullptr) {
    TTableEditorFactory* factory = TableEditorFactory();
    if (factory == nullptr) return;
    tableForm_ = factory->CreateEditor(*this, formParent_, modal);
  }
  tableForm_->ShowEditor();
}

void TGridTable::Show() { ShowForm(false); }

void TGridTable::ShowModal() { ShowForm(true); }

void TGridTable::Hide() {
  if (tableForm_ != nullptr) tableForm_->Release();
  tableForm_ = nullptr;
  // Also hides the columns' own windows.
  for (const auto& column : columns_) column->HideForms();
}

bool TGridTable::IsModal() const { return tableForm_ != nullptr && tableForm_->IsModal(); }

void TGridTable::AttachForm(TTableEditor* form, std::function<void(int, int)> onCellChanged,
                            std::function<void()> onRowsChanged) {
  tableForm_ = form;
  controlParent_ = form;
  OnCellChanged = std::move(onCellChanged);
  OnRowsChanged = std::move(onRowsChanged);
  // Controls are made only when the window shows at least one row.
  if (form->VisibleRows() <= 0) return;
  for (const auto& column : columns_)
    if (column->UsesControls()) column->AllocateControls(form, form->FirstVisibleRow(), form->VisibleRows());
}

void TGridTable::DetachForm() {
  // Controls are freed while controlParent_ is still set. The window itself is not released here.
  for (const auto& column : columns_)
    if (column->UsesControls()) column->FreeControls();
  controlParent_ = nullptr;
  OnCellChanged = nullptr;
  OnRowsChanged = nullptr;
  tableForm_ = nullptr;
}

// --- Column-definition stream ----------------------------------------------

void TGridTable::WriteColumns(TStreamWriter& writer) const {
  // The layout is the column count, then for each column its kind number and its definition;
  // ReadColumns reads the same order.
  writer.WriteInteger(ColumnCount());
  for (const auto& column : columns_) {
    writer.WriteInteger(ColumnKindOf(column->ClassType()));
    column->WriteDefinition(writer);
  }
}

void TGridTable::ReadColumns(TStreamReader& reader) {
  int count = 0;
  try {
    count = reader.ReadInteger();
  } catch (const Exception&) {
    throw EReadError("Error reading column count");
  }
  for (int i = 0; i < count; ++i) {
    try {
      const TColumnClass* columnClass = ColumnClassOf(reader.ReadInteger());
      if (columnClass == nullptr) throw EReadError("Error Column Class not defined");
      AddColumn(columnClass->CreateFromReader(this, reader));
    } catch (const Exception& error) {
      // Names the failing column's index. Columns read before it stay in the table, and
      // OnRowsChanged does not fire.
      throw EReadError(Format("Error occured when creating column %d: %s", i, error.Message()));
    }
  }
  FireRowsChanged();
}
