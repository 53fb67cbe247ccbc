#pragma once
// The table column (kind 3): each row holds its own sub-table, a copy of the
// template that the row's value in enum column 0 selects (entry 0 for every
// row when column 0 is no enum column). Cells show one button per visible
// row that opens the row's sub-table.

#include <memory>
#include <string>
#include <vector>

#include "gridtable/column.h"
#include "gridtable/grid_table_list.h"

class TButtonControl;

class TTableColumn : public TColumn {
 public:
  static const TColumnClass Class;
  explicit TTableColumn(TGridTable* table);
  ~TTableColumn() override;
  const TColumnClass& ClassType() const override { return Class; }

  // Entry i names the template for enum value i + 1 of column 0.
  TGridTableList& Templates() { return templates_; }
  const TGridTableList& Templates() const { return templates_; }

  void InsertRows(TGridTable* table, int index, int count) override;
  void DeleteRow(int row) override;
  void TruncateRows(int count) override;
  // nullptr when the row holds nothing; EInvalidCast for another object.
  TGridTable* GetTable(int row) override;
  TRowObject* GetObject(int row) override;
  bool GetChanged() const override;
  void ResetChanged() override;
  void HideForms() override;
  void SetUnits(int system) override;
  void CheckUnits(int system) const override;
  int GetWidth(const TTextMetrics& canvas) const override;
  void WriteDefinition(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable* table) const override;

  bool UsesControls() const override { return true; }
  bool HasControls() const override { return controlParent_ != nullptr; }
  TCellControl* GetControl(int index) override;
  void AllocateControls(TTableEditor* parent, int topRow, int count) override;
  void FreeControls() override;

  // Replaces the row's object by a fresh copy of its template. An enum
  // value without a template entry raises EListError.
  void CreateRowObject(TGridTable* table, int row);
  // "1: Clay".
  std::string ButtonCaption(int row) const;
  // Row numbers of the sub-tables from row from on.
  void RenumberRows(int from);

  // Reads the kind's part of a definition (after the base part).
  void ReadTemplates(TStreamReader& reader);

 private:
  int ColumnIndex() const;
  void ButtonClicked(TButtonControl& button);
  TGridTable* ownerTable_;
  TGridTableList templates_;
  std::vector<std::unique_ptr<TRowObject>> rowObjects_;
  std::vector<std::unique_ptr<TButtonControl>> buttons_;
  TTableEditor* controlParent_ = nullptr;
};
