#pragma once
// The abstract column of a grid table, the cell handle TData, the
// column-kind registry (kind numbers of the column-definition stream) and
// the text measures a column needs for its width.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TColumn;
class TGridTable;
class TStreamReader;
class TStreamWriter;
class TTableEditor;
class TCellControl;

// Anything a table column can hold per row; in this program a sub-table.
class TRowObject {
 public:
  virtual ~TRowObject() = default;
};

// Text widths and pixels per inch of the surface a grid is drawn on.
class TTextMetrics {
 public:
  virtual ~TTextMetrics() = default;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int PixelsPerInch() const = 0;
  // Width of a column whose drop-down boxes show item in full.
  virtual int DropDownWidth(const std::string& item) const = 0;
};

// Handle of one cell. Its row is its position in its column, which the
// column keeps up to date, so a handle follows its row when rows are
// inserted or deleted before it. Typed access of another kind raises
// EInvalidCast.
class TData {
 public:
  TData(TColumn* column, int row) : column_(column), row_(row) {}
  TData(const TData&) = delete;
  TData& operator=(const TData&) = delete;

  TColumn* Column() const { return column_; }
  int Row() const { return row_; }

  long double AsFloat() const;
  int AsInteger() const;
  // The row's sub-table; nullptr when the row has none (its template
  // resolves to no table).
  TGridTable* AsTable() const;
  std::string GetText() const;
  void SetFloat(long double value);
  void SetInteger(int value);
  // As typed in the editing window; raises EAssignError on a bad entry.
  void SetText(const std::string& text);

 private:
  friend class TColumn;
  TData() = default;
  TColumn* column_ = nullptr;
  int row_ = 0;
};

// A column kind: how to make a column of it, fresh or from a stream.
struct TColumnClass {
  std::unique_ptr<TColumn> (*Create)(TGridTable* table);
  std::unique_ptr<TColumn> (*CreateFromReader)(TGridTable* table, TStreamReader& reader);
};

class TColumn {
 public:
  explicit TColumn(TGridTable* table);
  virtual ~TColumn();
  TColumn(const TColumn&) = delete;
  TColumn& operator=(const TColumn&) = delete;

  virtual const TColumnClass& ClassType() const = 0;

  // Rows: value lists follow the row handles index for index.
  virtual void InsertRows(TGridTable* table, int index, int count);
  virtual void DeleteRow(int row);
  // Keeps the first count rows (0 <= count <= RowCount()): as deleting
  // the rows after them one by one from the last, at once.
  virtual void TruncateRows(int count);

  virtual int CaptionCount() const;
  virtual std::string GetCaption(int index) const;

  // Typed values; the base raises EInvalidCast with "Data of wrong type".
  virtual TGridTable* GetTable(int row);
  virtual long double GetFloat(int row) const;
  virtual void SetFloat(int row, long double value);
  virtual int GetInteger(int row) const;
  virtual void SetInteger(int row, int value);
  virtual TRowObject* GetObject(int row);
  virtual std::string GetText(int row) const;
  virtual void SetText(int row, const std::string& text);
  // As SetFloat and SetInteger, for a reader that fills whole tables and
  // has them shown again afterwards: value kinds store without a change
  // notice per value; the others (an enum value can replace the row's
  // sub-table) set as usual.
  virtual void LoadFloat(int row, long double value) { SetFloat(row, value); }
  virtual void LoadInteger(int row, int value) { SetInteger(row, value); }

  virtual bool GetChanged() const;
  virtual void ResetChanged();
  virtual void HideForms();
  virtual void SetUnits(int system);
  // Raises what SetUnits(system) would raise, changing nothing.
  virtual void CheckUnits(int system) const;

  // Caption lines top to bottom, edited in place by callers.
  std::vector<std::string>& Captions() { return captionLines_; }
  const std::vector<std::string>& Captions() const { return captionLines_; }

  // Row-group size asked of the owning table; 1 without a handler.
  int RowGroup() const;

  virtual int GetWidth(const TTextMetrics& canvas) const;

  // Column-definition stream: captions, Visible, Grouped, then the kind's own.
  virtual void WriteDefinition(TStreamWriter& writer) const;
  // The base part of reading a definition (after construction).
  void ReadBaseDefinition(TStreamReader& reader);

  // Cells drawn by controls (drop-down boxes, buttons) instead of text.
  virtual bool UsesControls() const { return false; }
  virtual bool HasControls() const { return false; }
  virtual TCellControl* GetControl(int index);
  virtual void AllocateControls(TTableEditor* parent, int topRow, int count);
  virtual void FreeControls();

  // A column of the same kind for table: same captions and Visible, not
  // Grouped, no rows; kinds copy their settings.
  virtual std::unique_ptr<TColumn> Clone(TGridTable* table) const;

  int RowCount() const { return rowCount_; }
  // Raises EListError for a row outside 0 .. RowCount - 1. The handle is
  // made the first time it is asked for.
  TData& Data(int row) const;
  // The handle's row; -1 for a handle of another column.
  int IndexOfData(const TData* data) const;
  // Fires OnChange(row).
  void Changed(int row);

  bool Visible = true;
  bool Grouped = false;
  std::function<void(TColumn& sender, int row)> OnChange;
  std::function<void(TColumn& sender, int row)> OnSelect;
  std::function<void(TColumn& sender, int& rowGroup)> OnGetRowGroup;

 protected:
  // Raises EListError unless 0 <= row < RowCount().
  void CheckRow(int row) const;
  // First and one-past-last row that a grouped setter writes for row.
  std::pair<int, int> GroupRange(int row) const;

 private:
  // Tells the handles from row first on their rows.
  void Renumber(int first);
  TData* NewHandle(int row) const;
  // Handles live in blocks that never move and are reused once their row
  // is gone; a row gets one only when asked for it, so that a table filled
  // by a reader allocates no object per cell.
  static constexpr int kHandleBlock = 32;
  mutable std::vector<std::unique_ptr<TData[]>> handleBlocks_;
  mutable int blockUsed_ = kHandleBlock;
  mutable std::vector<TData*> spareHandles_;
  // Empty until a handle is first asked for, then one entry per row
  // (nullptr: no handle yet).
  mutable std::vector<TData*> rowList_;
  int rowCount_ = 0;
  std::vector<std::string> captionLines_;
  // Where the owning table keeps it in its column list; -1 in none.
  friend class TGridTable;
  int tableIndex_ = -1;
};

// Kind numbers of the column-definition stream.
inline constexpr int kEnumColumnKind = 0;
inline constexpr int kIntColumnKind = 1;
inline constexpr int kFloatColumnKind = 2;
inline constexpr int kTableColumnKind = 3;
inline constexpr int kStringColumnKind = 4;

// The registry; the five kinds are registered on first use.
void RegisterColumnType(const TColumnClass& columnClass, int kind);
void UnregisterColumnType(const TColumnClass& columnClass);
int ColumnKindOf(const TColumnClass& columnClass);  // -1 when none
const TColumnClass* ColumnClassOf(int kind);        // nullptr when none
