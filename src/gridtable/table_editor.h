#pragma once
// What the table model needs of its editing window, without knowing the
// window: the window layer implements these and registers a factory at
// start-up; tests register a fake.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TGridTable;

// A window control that may hold an editing window as a borderless child.
class TWindowParent {
 public:
  virtual ~TWindowParent() = default;
};

// A control laid over one grid cell. Tag holds its row.
class TCellControl {
 public:
  virtual ~TCellControl() = default;
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void BringToFront() = 0;
  int Tag = 0;
};

// Drop-down list of an enum cell; ItemIndex is 0-based, -1 for none.
class TComboControl : public TCellControl {
 public:
  virtual void SetItemIndex(int index) = 0;
  virtual int ItemIndex() const = 0;
};

class TButtonControl : public TCellControl {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
};

// The open editing window of one table.
class TTableEditor {
 public:
  virtual ~TTableEditor() = default;

  // Shows the window, or brings it up when already shown. A modal window
  // returns only when it has closed (and may be gone by then).
  virtual void ShowEditor() = 0;
  virtual bool IsModal() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // Moves the grid's cursor (grid coordinates: fixed column and header rows
  // included).
  virtual void SelectCell(int gridCol, int gridRow) = 0;
  // 0-based first data row shown and the number of data rows shown.
  virtual int FirstVisibleRow() const = 0;
  virtual int VisibleRows() const = 0;
  virtual void HelpPictureChanged() = 0;
  // Frees the window without committing: the table has let go of it or is
  // going away. The window detaches from the table first.
  virtual void Release() = 0;

  // User picks an item: onPick; the box takes the focus: onFocus.
  virtual std::unique_ptr<TComboControl> CreateCombo(const std::vector<std::string>& items,
                                                     std::function<void(TComboControl&)> onPick,
                                                     std::function<void(TComboControl&)> onFocus) = 0;
  virtual std::unique_ptr<TButtonControl> CreateButton(std::function<void(TButtonControl&)> onClick) = 0;
};

class TTableEditorFactory {
 public:
  virtual ~TTableEditorFactory() = default;
  // parent set: a borderless child of it; modal: shown modally; else an MDI
  // child. The window belongs to the table until it closes or is released.
  virtual TTableEditor* CreateEditor(TGridTable& table, TWindowParent* parent, bool modal) = 0;
};

// Registered by the window layer; nullptr (no windows) until then.
void SetTableEditorFactory(TTableEditorFactory* factory);
TTableEditorFactory* TableEditorFactory();
