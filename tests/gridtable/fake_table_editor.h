/*
 * Lets tests drive a TGridTable's window through the TTableEditor interface without a real window.
 * FakeFactory registers itself as the editor factory for its lifetime and owns every editor that
 * CreateEditor makes. A FakeEditor attaches to its table the first time it is shown, and the table
 * then calls back on cell updates and row changes. The controls the columns create are FakeCombo
 * and FakeButton objects, which a test can pick, focus or click to fire the table's own callbacks.
 * Release detaches the table and has the factory destroy the editor.
 */
#pragma once
// A recording stand-in for the editing window: it attaches to its table as
// the window does, keeps the controls the columns ask for, and lets a test
// pick items and click buttons.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gridtable/grid_table.h"
#include "gridtable/table_editor.h"

namespace gridtest {

class FakeCombo final : public TComboControl {
 public:
  FakeCombo(std::vector<std::string> choices, std::function<void(TComboControl&)> onPick,
            std::function<void(TComboControl&)> onFocus)
      : items(std::move(choices)), onPick_(std::move(onPick)), onFocus_(std::move(onFocus)) {}
  void SetBounds(int, int, int, int) override {}
  void SetVisible(bool value) override { visible = value; }
  void BringToFront() override {}
  void SetItemIndex(int value) override { index = value; }
  int ItemIndex() const override { return index; }
  // The index is set before onPick_ runs, so the table's handler reads the newly picked item
  // through ItemIndex.
  void Pick(int value) {
    index = value;
    onPick_(*this);
  }
  void Focus() { onFocus_(*this); }
  std::vector<std::string> items;
  int index = -1;
  bool visible = false;

 private:
  std::function<void(TComboControl&)> onPick_;
  std::function<void(TComboControl&)> onFocus_;
};

class FakeButton final : public TButtonControl {
 public:
  explicit FakeButton(std::function<void(TButtonControl&)> onClick) : onClick_(std::move(onClick)) {}
  void SetBounds(int, int, int, int) override {}
  void SetVisible(bool value) override { visible = value; }
  void BringToFront() override {}
  void SetCaption(const std::string& value) override { caption = value; }
  void Click() { onClick_(*this); }
  std::string caption;
  bool visible = false;

 private:
  std::function<void(TButtonControl&)> onClick_;
};

class FakeFactory;

class FakeEditor final : public TTableEditor {
 public:
  FakeEditor(FakeFactory& factory, TGridTable& table, bool modal) : factory_(factory), table_(table), modal_(modal) {}

  // Every call is counted, but only the first attaches, so a second Show leaves the table and its
  // controls as they were.
  void ShowEditor() override {
    ++shows;
    if (attached_) return;
    attached_ = true;
    // Grows the table to MinRows and never shrinks it; a table with MinRows 2 and no rows gets 2.
    table_.SetRowCount(std::max(table_.RowCount(), table_.MinRows()));
    // With an empty RowPrefix this gives the caption followed by a trailing space, as the
    // lifecycle test expects.
    caption = table_.Caption() + " " + table_.RowPrefix();
    visibleRows = std::min(table_.RowCount(), 10);
    // The first callback records each redrawn cell, the second rebuilds the window when rows
    // change.
    table_.AttachForm(
        this,
        [this](int col, int row) {
          updatedCells.push_back({col, row});
        },
        [this] { Refresh(); });
  }
  bool IsModal() const override { return modal_; }
  void SetCaption(const std::string& value) override { caption = value; }
  void SelectCell(int col, int row) override { selected = {col, row}; }
  int FirstVisibleRow() const override { return firstRow; }
  int VisibleRows() const override { return visibleRows; }
  void HelpPictureChanged() override { ++pictureChanges; }
  void Release() override;

  std::unique_ptr<TComboControl> CreateCombo(const std::vector<std::string>& items,
                                             std::function<void(TComboControl&)> onPick,
                                             std::function<void(TComboControl&)> onFocus) override {
    return std::make_unique<FakeCombo>(items, std::move(onPick), std::move(onFocus));
  }
  std::unique_ptr<TButtonControl> CreateButton(std::function<void(TButtonControl&)> onClick) override {
    return std::make_unique<FakeButton>(std::move(onClick));
  }

  // What the window does when its table's rows change.
  void Refresh() {
    ++refreshes;
    visibleRows = std::min(visibleRows, table_.RowCount());
    firstRow = std::max(0, std::min(firstRow, table_.RowCount() - visibleRows));
    for (int i = 0; i < table_.ColumnCount(); ++i) {
      TColumn& column = table_.Columns(i);
      if (!column.UsesControls()) continue;
      // Columns that use controls get them for the shown rows, or lose them when no row is shown.
      if (visibleRows > 0)
        column.AllocateControls(this, firstRow, visibleRows);
      else
        column.FreeControls();
    }
  }

  // The casts hold only when the control at that index was made by this editor's CreateCombo or
  // CreateButton respectively.
  FakeCombo& Combo(int col, int index) { return static_cast<FakeCombo&>(*table_.Columns(col).GetControl(index)); }
  FakeButton& Button(int col, int index) { return static_cast<FakeButton&>(*table_.Columns(col).GetControl(index)); }
  TGridTable& Table() { return table_; }

  std::string caption;
  int shows = 0;
  int refreshes = 0;
  int pictureChanges = 0;
  int firstRow = 0;
  int visibleRows = 0;
  std::pair<int, int> selected{-1, -1};
  std::vector<std::pair<int, int>> updatedCells;

 private:
  FakeFactory& factory_;
  TGridTable& table_;
  bool modal_;
  bool attached_ = false;
};

// Registers itself; every editor it made and that is still open.
class FakeFactory final : public TTableEditorFactory {
 public:
  // The constructor and destructor set and clear the table editor factory, so tables open
  // FakeEditors only while a FakeFactory exists.
  FakeFactory() { SetTableEditorFactory(this); }
  ~FakeFactory() override { SetTableEditorFactory(nullptr); }

  // The factory keeps ownership; the table gets a plain pointer that stays valid until Release
  // removes the editor.
  TTableEditor* CreateEditor(TGridTable& table, TWindowParent*, bool modal) override {
    editors.push_back(std::make_unique<FakeEditor>(*this, table, modal));
    return editors.back().get();
  }
  // Linear search; gives the first editor for the table, or nullptr when it has none.
  FakeEditor* EditorOf(const TGridTable& table) {
    for (const auto& editor : editors)
      if (&editor->Table() == &table) return editor.get();
    return nullptr;
  }
  void Remove(FakeEditor* editor) {
    std::erase_if(editors, [editor](const auto& each) { return each.get() == editor; });
  }
  std::vector<std::unique_ptr<FakeEditor>> editors;
};

inline void FakeEditor::Release() {
  // The table is detached first because Remove destroys this editor, and no member may be used
  // after that call.
  table_.DetachForm();
  factory_.Remove(this);  // deletes this
}

}  // namespace gridtest
