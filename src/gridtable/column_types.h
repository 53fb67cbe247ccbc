#pragma once
// The value column kinds: enumeration (0), integer (1), float with a units
// code (2) and string (4). The table column (3) is in table_column.h.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gridtable/column.h"

class TComboControl;

// A choice from Items, stored as the 1-based item index; shown as one
// drop-down box per visible row.
class TEnumColumn : public TColumn {
 public:
  static const TColumnClass Class;
  explicit TEnumColumn(TGridTable* table);
  ~TEnumColumn() override;
  const TColumnClass& ClassType() const override { return Class; }

  const std::vector<std::string>& Items() const { return items_; }
  // Fires OnItemsChange.
  void SetItems(std::vector<std::string> items);
  std::function<void(TEnumColumn& sender)> OnItemsChange;

  void InsertRows(TGridTable* table, int index, int count) override;
  void DeleteRow(int row) override;
  int GetInteger(int row) const override;
  // Stores any value; fires Changed only when the value differs.
  void SetInteger(int row, int value) override;
  std::string GetText(int row) const override;
  void SetText(int row, const std::string& text) override;
  int GetWidth(const TTextMetrics& canvas) const override;
  void WriteDefinition(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable* table) const override;

  bool UsesControls() const override { return true; }
  bool HasControls() const override { return controlParent_ != nullptr; }
  TCellControl* GetControl(int index) override;
  void AllocateControls(TTableEditor* parent, int topRow, int count) override;
  void FreeControls() override;

 private:
  void ComboPicked(TComboControl& combo);
  std::vector<std::string> items_;
  std::vector<int> cellValues_;
  std::vector<std::unique_ptr<TComboControl>> combos_;
  TTableEditor* controlParent_ = nullptr;
};

// A whole number with limits, checked while the table's window is open.
class TIntColumn : public TColumn {
 public:
  static const TColumnClass Class;
  explicit TIntColumn(TGridTable* table);
  const TColumnClass& ClassType() const override { return Class; }

  int Default = 0;
  int MinValue = -2147483647 - 1;
  int MaxValue = 2147483647;

  void InsertRows(TGridTable* table, int index, int count) override;
  void DeleteRow(int row) override;
  int GetInteger(int row) const override;
  // Stores and fires Changed, also for an equal value.
  void SetInteger(int row, int value) override;
  std::string GetText(int row) const override;
  void SetText(int row, const std::string& text) override;
  int GetWidth(const TTextMetrics& canvas) const override;
  void WriteDefinition(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable* table) const override;

 private:
  TGridTable* ownerTable_;
  std::vector<int> cellValues_;
};

// A real in the owning table's unit system; UnitsCode names its dimension.
// A TopDepth column and the float column after it hold layers: the top of a
// row equals the bottom of the row before.
class TFloatColumn : public TColumn {
 public:
  static const TColumnClass Class;
  explicit TFloatColumn(TGridTable* table);
  const TColumnClass& ClassType() const override { return Class; }

  long double Default = 0.0L;
  bool TopDepth = false;
  std::string UnitsCode;

  void InsertRows(TGridTable* table, int index, int count) override;
  void DeleteRow(int row) override;
  // The last caption line carries the unit text.
  std::string GetCaption(int index) const override;
  long double GetFloat(int row) const override;
  // Rejects non-finite values; always fires Changed.
  void SetFloat(int row, long double value) override;
  // General format, 8 significant digits, the display's decimal separator.
  std::string GetText(int row) const override;
  void SetText(int row, const std::string& text) override;
  void SetUnits(int system) override;
  int GetWidth(const TTextMetrics& canvas) const override;
  void WriteDefinition(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable* table) const override;

 private:
  TFloatColumn* PairedBottom() const;   // when this is a top column followed by a float column
  TFloatColumn* PairedTop() const;      // when this is a bottom column
  TGridTable* ownerTable_;
  std::vector<long double> cellValues_;
};

// Free text; Width is the minimum column width in inches.
class TStringColumn : public TColumn {
 public:
  static const TColumnClass Class;
  explicit TStringColumn(TGridTable* table);
  const TColumnClass& ClassType() const override { return Class; }

  std::string Default;
  long double Width = 1.0L;

  void InsertRows(TGridTable* table, int index, int count) override;
  void DeleteRow(int row) override;
  std::string GetText(int row) const override;
  void SetText(int row, const std::string& text) override;
  int GetWidth(const TTextMetrics& canvas) const override;
  void WriteDefinition(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable* table) const override;

 private:
  std::vector<std::string> cellValues_;
};
