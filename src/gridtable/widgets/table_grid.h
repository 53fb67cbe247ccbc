#pragma once
// The string grid of a table editing window: the editor opens in whatever
// cell the cursor moves to, the window may refuse a move (the cursor then
// stays where it was, with what was typed), and Enter is the window's. Tab
// leaves the grid for the window's next control, as in a dialog. Right at
// the end of the editor's text and Left at its start (or with all of it
// selected) move the cursor, as the arrows do outside the editor; the
// cursor steps over the columns it never enters.

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>

class TTableGrid final : public QTableWidget {
  Q_OBJECT

 public:
  explicit TTableGrid(QWidget* parent);

  // Asked when the cursor leaves from for to; false keeps it in from.
  std::function<bool(const QModelIndex& from, const QModelIndex& to)> OnSelectCell;
  // Enter pressed in the grid or in its editor.
  std::function<void()> OnEnterKey;
  // True for a column the cursor never enters (its cells hold controls).
  std::function<bool(int column)> SkipsColumn;

  // A cell's text: what is being typed in it, else what it holds.
  QString CellText(const QModelIndex& index) const;
  // The open editor, or nullptr.
  QLineEdit* Editor() const { return editor_; }
  // Closes the open editor without keeping what was typed in it.
  void DiscardEditor();
  // Scroll ranges for the current rows and size, now rather than later.
  void UpdateScrollRanges() { updateGeometries(); }
  // Moves the cursor without asking OnSelectCell.
  void PlaceCursor(int row, int column);
  // Scrolls as a turn of the wheel over the cells does.
  void Scroll(QWheelEvent* event) { wheelEvent(event); }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  friend class TGridDelegate;
  // Left or right from the editor: to the neighbouring cell, when the
  // window lets the cursor leave.
  void StepFromEditor(bool right);
  QPointer<QLineEdit> editor_;
  QPersistentModelIndex editorIndex_;
  bool unchecked_ = false;
};

class TGridDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TGridDelegate(TTableGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  TTableGrid* grid_;
};
