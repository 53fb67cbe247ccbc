#pragma once
// The value column kinds: enumeration (0), integer (1), float with a units
// code (2) and string (4). The table column (3) is in table_column.h.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gridtable/column.h"

class TComboControl;

// A kind that keeps one value per row in a list of its own, in step with
// the row handles: new rows take NewValue().
template <class T>
class TValueColumn : public TColumn {
 public:
  using TColumn::TColumn;

  void InsertRows(TGridTable* table, int index, int count) override {
    TColumn::InsertRows(table, index, count);
    cellValues_.insert(cellValues_.begin() + index, static_cast<std::size_t>(count), NewValue());
  }
  void DeleteRow(int row) override {
    TColumn::DeleteRow(row);
    cellValues_.erase(cellValues_.begin() + row);
  }
  void TruncateRows(int count) override {
    TColumn::TruncateRows(count);
    cellValues_.erase(cellValues_.begin() + count, cellValues_.end());
  }

 protected:
  virtual T NewValue() const = 0;
  // Raises EListError for a row outside the column.
  const T& Value(int row) const {
    CheckRow(row);
    return cellValues_[static_cast<std::size_t>(row)];
  }
  std::vector<T> cellValues_;
};

// A choice from Items, stored as the 1-based item index; shown as one
// drop-down box per visible row.
class TEnumColumn : public TValueColumn<int> {
 public:
  static const TColumnClass Class;
  explicit TEnumColumn(TGridTable* table);
  ~TEnumColumn() override;
  const TColumnClass& ClassType() const override { return Class; }

  const std::vector<std::string>& Items() const { return items_; }
  // Fires OnItemsChange.
  void SetItems(std::vector<std::string> items);
  std::function<void(TEnumColumn& sender)> OnItemsChange;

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

 protected:
  int NewValue() const override { return 1; }

 private:
  void ComboPicked(TComboControl& combo);
  std::vector<std::string> items_;
  std::vector<std::unique_ptr<TComboControl>> combos_;
  TTableEditor* controlParent_ = nullptr;
};

// A whole number with limits, checked while the table's window is open.
class TIntColumn : public TValueColumn<int> {
 public:
  static const TColumnClass Class;
  explicit TIntColumn(TGridTable* table);
  const TColumnClass& ClassType() const override { return Class; }

  int Default = 0;
  int MinValue = -2147483647 - 1;
  int MaxValue = 2147483647;

  int GetInteger(int row) const override;
  // Stores and fires Changed, also for an equal value.
  void SetInteger(int row, int value) override;
  void LoadInteger(int row, int value) override;
  std::string GetText(int row) const override;
  void SetText(int row, const std::string& text) override;
  int GetWidth(const TTextMetrics& canvas) const override;
  void WriteDefinition(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable* table) const override;

 protected:
  int NewValue() const override { return Default; }

 private:
  TGridTable* ownerTable_;
};

// A real in the owning table's unit system; UnitsCode names its dimension.
// A TopDepth column and the float column after it hold layers: the top of a
// row equals the bottom of the row before.
class TFloatColumn : public TValueColumn<long double> {
 public:
  static const TColumnClass Class;
  explicit TFloatColumn(TGridTable* table);
  const TColumnClass& ClassType() const override { return Class; }

  long double Default = 0.0L;
  bool TopDepth = false;
  std::string UnitsCode;
  // Set where the dimension follows the row (a surcharge magnitude is a
  // force or a force per length by its load type): the units code by which
  // the row's value converts. The header still shows UnitsCode.
  std::function<std::string(int row)> RowUnitsCode;

  void InsertRows(TGridTable* table, int index, int count) override;
  void DeleteRow(int row) override;
  // The last caption line carries the unit text.
  std::string GetCaption(int index) const override;
  long double GetFloat(int row) const override;
  // Rejects non-finite values; always fires Changed.
  void SetFloat(int row, long double value) override;
  // Inline for the usual cell, a finite value in a row of an ungrouped
  // column that is no layer's top or bottom: a reader that knows the kind
  // calls it directly (TFloatColumn::LoadFloat), so that the value stays
  // in a register.
  void LoadFloat(int row, long double value) override {
    if (row >= 0 && row < RowCount() && std::isfinite(value) && !Grouped && !TopDepth && !MayFollowTop()) {
      cellValues_[static_cast<std::size_t>(row)] = value;
      return;
    }
    LoadAnyFloat(row, value);
  }
  // General format, 8 significant digits, the display's decimal separator.
  std::string GetText(int row) const override;
  void SetText(int row, const std::string& text) override;
  void SetUnits(int system) override;
  void CheckUnits(int system) const override;
  int GetWidth(const TTextMetrics& canvas) const override;
  void WriteDefinition(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable* table) const override;

 protected:
  long double NewValue() const override { return Default; }

 private:
  // Every value converted to system; raises before returning any that is
  // not finite.
  std::vector<long double> ConvertedValues(int system) const;
  TFloatColumn* PairedBottom() const;  // when this is a top column followed by a float column
  TFloatColumn* PairedTop() const;     // when this is a bottom column
  bool MayFollowTop() const { return !previousKnown_ || (previous_ != nullptr && previous_->TopDepth); }
  void LoadAnyFloat(int row, long double value);
  // Stores a checked value in row and in the layer's other cell, which it
  // returns with its row (nullptr when there is none).
  TFloatColumn* Store(int row, long double value, int& pairedRow);
  TGridTable* ownerTable_;
  mutable TFloatColumn* previous_ = nullptr;  // the float column before, once known
  mutable bool previousKnown_ = false;
};

// Free text; Width is the minimum column width in inches.
class TStringColumn : public TValueColumn<std::string> {
 public:
  static const TColumnClass Class;
  explicit TStringColumn(TGridTable* table);
  const TColumnClass& ClassType() const override { return Class; }

  std::string Default;
  long double Width = 1.0L;

  std::string GetText(int row) const override;
  void SetText(int row, const std::string& text) override;
  int GetWidth(const TTextMetrics& canvas) const override;
  void WriteDefinition(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable* table) const override;

 protected:
  std::string NewValue() const override { return Default; }
};
