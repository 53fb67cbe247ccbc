#pragma once
// One table of the project's input: its columns, rows in groups, limits and
// captions, the unit system of its float values, a changed flag and the
// editing window it opens on request. Cells are reached with Cells(col, row).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/list_index_error.h"
#include "common/unit_system.h"
#include "gridtable/column.h"
#include "gridtable/table_editor.h"

class TEnumColumn;

class TGridTable : public TRowObject {
 public:
  // owner: the parent table of a sub-table, else nullptr. Units come from
  // the owner (1 without one); the Identifier from the counter.
  explicit TGridTable(TGridTable* owner = nullptr);
  ~TGridTable() override;
  TGridTable(const TGridTable&) = delete;
  TGridTable& operator=(const TGridTable&) = delete;

  // A sub-table for row rowNumber (1-based) of owner: template's Caption,
  // Comments, TopLeft, limits and columns (no values), MinRows rows.
  static std::unique_ptr<TGridTable> CreateCopy(TGridTable* owner, int rowNumber, const TGridTable& templateTable);

  TGridTable* Owner() const { return owner_; }

  // Published settings.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  const std::string& Comments() const { return comments_; }
  void SetComments(std::string comments) { comments_ = std::move(comments); }
  const std::string& TopLeft() const { return topLeft_; }
  void SetTopLeft(std::string text) { topLeft_ = std::move(text); }
  int Identifier() const { return identifier_; }
  // Negative: ignored. A table that holds the value already takes this
  // table's old identifier, so identifiers stay apart.
  void SetIdentifier(int identifier);
  int MinRows() const { return minRows_; }
  // Below 1 raises "Value must be greater than 0".
  void SetMinRows(int minRows);
  int MaxRows() const { return maxRows_; }  // 0: no limit
  void SetMaxRows(int maxRows) { maxRows_ = maxRows; }
  int RowGroup() const { return rowGroup_; }
  void SetRowGroup(int rowGroup);  // at least 1
  bool HardwiredButton() const { return hardwiredButton_; }
  void SetHardwiredButton(bool value) { hardwiredButton_ = value; }
  TWindowParent* FormParent() const { return formParent_; }
  void SetFormParent(TWindowParent* parent) { formParent_ = parent; }
  // Encoded image file (PNG, JPEG, BMP ...) shown under the grid; empty: none.
  const std::string& HelpPicture() const;
  void SetHelpPicture(std::string imageBytes);
  // A picture made by make the first time it is asked for, so that no
  // picture is drawn before a window shows it.
  void SetHelpPictureMaker(std::function<std::string()> make);

  // Rows. RowNumber: 1-based row of the parent whose sub-table this is.
  int RowCount() const { return rowCount_; }
  // max(0, count) rows; new rows hold defaults, removed rows free their
  // sub-tables. An open window rebuilds when the count changed.
  void SetRowCount(int count);
  // Every value may have changed from outside (another stage was read): an
  // open window shows them again.
  void ValuesReplaced() { FireRowsChanged(); }
  void AddRow();
  // Insert or delete the whole group that holds row; a bad row raises
  // EListError.
  void InsertRow(int row);
  void DeleteRow(int row);
  int RowNumber() const { return rowNumber_; }
  void SetRowNumber(int rowNumber);
  // " 3 2" for row 2 of the sub-table of row 3; empty for a main table.
  std::string RowPrefix() const;

  // Cells and columns; a column or row outside the table raises EListError.
  TData& Cells(int col, int row) const;
  int GetInteger(int col, int row) const { return Cells(col, row).AsInteger(); }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn& Columns(int index) const {
    if (index < 0 || index >= ColumnCount()) RaiseListIndexError(index);
    return *columns_[static_cast<std::size_t>(index)];
  }
  int IndexOfColumn(const TColumn* column) const {
    if (column == nullptr) return -1;
    const int index = column->tableIndex_;
    return index >= 0 && index < ColumnCount() && columns_[static_cast<std::size_t>(index)].get() == column ? index
                                                                                                            : -1;
  }
  int VisibleColumnCount() const;
  TColumn& VisibleColumns(int index) const;  // "Index out of bounds"
  int VisibleIndexOf(const TColumn* column) const;
  int HeaderRows() const;
  bool ValidCell(int col, int row) const;

  // Wires the column to this table, gives it the table's rows, appends it and
  // keeps the table columns' template lists in step. Returns the column.
  template <class C>
  C& AppendColumn(std::unique_ptr<C> column) {
    C& added = *column;
    AddColumn(std::unique_ptr<TColumn>(std::move(column)));
    return added;
  }
  void AddColumn(std::unique_ptr<TColumn> column);
  // Template lists of every table column: as many entries as column 0 has
  // items when it is an enum column, else 1.
  void SyncTableColumns();

  // Changed flags; sub-tables count through their table column.
  bool GetChanged() const;
  void SetChanged(bool value);
  void ResetChanged();

  int Units() const { return units_; }
  // Converts every float column from the current system; notifies the
  // window. An equal system does nothing. All or nothing: a value that would
  // overflow raises before any is converted.
  void SetUnits(int system);
  // Raises what SetUnits(system) would raise, changing nothing.
  void CheckUnits(int system) const;

  // Editing window (through the registered TTableEditorFactory).
  void Show();
  void ShowModal();
  void Hide();
  bool IsEditing() const { return tableForm_ != nullptr; }
  bool IsModal() const;
  TTableEditor* TableForm() const { return tableForm_; }

  // Column-definition stream ("Col").
  void WriteColumns(TStreamWriter& writer) const;
  // Appends the columns read; on a failure those read so far stay.
  void ReadColumns(TStreamReader& reader);

  // Called by the editing window when it is shown: the cell controls are
  // allocated and the notifications set. DetachForm, when it closes, frees
  // the controls and lets go of the window.
  void AttachForm(TTableEditor* form, std::function<void(int col, int row)> onCellChanged,
                  std::function<void()> onRowsChanged);
  void DetachForm();
  TTableEditor* ControlParent() const { return controlParent_; }

  // Set by the open window: redraw one cell (col counts all columns) / all.
  std::function<void(int col, int row)> OnCellChanged;
  std::function<void()> OnRowsChanged;
  // Fired after the window arranged its controls.
  std::function<void(TGridTable& sender)> OnResize;

  // Row-object hooks relayed by table columns (col: the column's index).
  std::function<void(TGridTable&, int col, int row, TRowObject* data)> OnButtonClick;
  std::function<void(TGridTable&, int col, int row, TRowObject* data, std::string& caption)> OnGetButtonCaption;
  std::function<void(TGridTable&, int col, int row, TRowObject* data, bool& changed)> OnGetChanged;
  std::function<void(TGridTable&, int col, int row, TRowObject* data)> OnHide;
  std::function<void(TGridTable&, int col, int row, int enumType, std::unique_ptr<TRowObject>& data)> OnInitRow;
  std::function<void(TGridTable&, int col, int row, TRowObject* data)> OnResetChanged;
  std::function<void(TGridTable&, int col, TRowObject* data, int row)> OnSetRow;
  std::function<void(TGridTable&, int col, int row, TRowObject* data, int value)> OnSetUnits;

 private:
  void ShowForm(bool modal);
  void InsertGroup(int at);
  void FireRowsChanged();
  void ColumnChanged(TColumn& column, int row);
  void ColumnSelect(TColumn& column, int row);
  void EnumItemsChanged(TEnumColumn& column);
  void CheckRow(int row) const;

  TGridTable* owner_;
  std::string caption_;
  std::string comments_;
  std::string topLeft_;
  mutable std::string helpPicture_;
  mutable std::function<std::string()> makeHelpPicture_;
  int identifier_;
  int minRows_ = 1;
  int maxRows_ = 0;
  int rowGroup_ = 1;
  int rowCount_ = 0;
  int rowNumber_ = 0;
  int units_ = kEnglishUnits;
  bool changed_ = false;
  bool hardwiredButton_ = false;
  TWindowParent* formParent_ = nullptr;
  TTableEditor* tableForm_ = nullptr;
  TTableEditor* controlParent_ = nullptr;
  std::vector<std::unique_ptr<TColumn>> columns_;
  friend class TTableRegistry;
  std::size_t registrySlot_ = 0;
};

// Every table that exists, in order of creation.
const std::vector<TGridTable*>& GridTables();
TGridTable* GridTableByIndex(int index);         // nullptr when outside
int GridTableIndexOf(const TGridTable* table);   // -1 when absent
int GridTableIndexOfIdentifier(int identifier);  // first match, -1 when none
// The table GridTableIndexOfIdentifier names, without looking at positions.
TGridTable* GridTableWithIdentifier(int identifier);
