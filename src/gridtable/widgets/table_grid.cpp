/*
 * Implements the table grid: the grid overrides cursor movement and key handling, and its delegate
 * records each editor it creates and filters that editor's keys. OnSelectCell is asked in
 * currentChanged, except while unchecked_ is set by PlaceCursor or by the grid's own step back.
 * SkipsColumn is applied in moveCursor, which StepFromEditor also uses, so arrows inside and
 * outside the editor skip the same columns. Enter in either place goes to OnEnterKey.
 */
#include "gridtable/widgets/table_grid.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Returns 0 for any event that is not a key press, so the callers' key comparisons fail for it.
int KeyPressed(const QEvent* event) {
  return event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event)->key() : 0;
}

bool IsEnter(const QEvent* event) {
  const int key = KeyPressed(event);
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Left or Right that the editor hands on to the grid: at the start or the
// end of its text, or with the whole text selected; never while a
// selection is being extended.
bool LeavesEditor(const QEvent* event, const QObject* object, bool& right) {
  const int key = KeyPressed(event);
  if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
  if (static_cast<const QKeyEvent*>(event)->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
    return false;
  const auto* editor = qobject_cast<const QLineEdit*>(object);
  if (editor == nullptr) return false;
  right = key == Qt::Key_Right;
  // With a selection, only a whole-text one hands the key on: in "abc", selecting all three
  // characters does, selecting "ab" does not.
  if (editor->hasSelectedText()) return editor->selectionLength() == editor->text().size();
  // Otherwise the caret must sit at the edge the key points to: Right in "abc" needs position 3,
  // Left needs 0.
  return editor->cursorPosition() == (right ? editor->text().size() : 0);
}

}  // namespace

TTableGrid::TTableGrid(QWidget* parent) : QTableWidget(parent) {
  setItemDelegate(new TGridDelegate(this));
  // CurrentChanged opens an editor in each cell the cursor reaches.
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                  QAbstractItemView::DoubleClicked);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  setTabKeyNavigation(false);
}

QString TTableGrid::CellText(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  // The visible editor of this very cell wins over the model, so text not yet written back is what
  // gets read.
  if (editor_ && !editor_->isHidden() && editorIndex_ == index) return editor_->text();
  return index.data(Qt::EditRole).toString();
}

void TTableGrid::DiscardEditor() {
  if (editor_ && !editor_->isHidden()) closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

void TTableGrid::PlaceCursor(int row, int column) {
  unchecked_ = true;
  setCurrentCell(row, column);
  unchecked_ = false;
}

void TTableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // With no previous cell there is nothing to leave, so the first placement is never asked about.
  if (!unchecked_ && OnSelectCell && previous.isValid() && !OnSelectCell(previous, current)) {
    // Back to the cell being left; its editor (and what was typed) stays.
    unchecked_ = true;
    selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
    unchecked_ = false;
    return;
  }
  QTableWidget::currentChanged(current, previous);
}

QModelIndex TTableGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
  if (!SkipsColumn || !target.isValid() || !SkipsColumn(target.column())) return target;
  // On past such columns the way the key points; with none left the
  // cursor stays.
  const int step = action == MoveLeft || action == MoveEnd || action == MovePrevious ? -1 : 1;
  // Example: with column 2 skipped and the cursor in column 1, Right yields 2; the loop tries 3
  // and returns it, or, if 3 is skipped too, returns the current index.
  for (int column = target.column() + step; column >= 0 && column < columnCount(); column += step)
    if (!SkipsColumn(column)) return model()->index(target.row(), column);
  return currentIndex();
}

void TTableGrid::StepFromEditor(bool right) {
  const QModelIndex target = moveCursor(right ? MoveRight : MoveLeft, Qt::NoModifier);
  // This goes through currentChanged, so OnSelectCell may still keep the cursor where it is.
  if (target.isValid() && target != currentIndex()) setCurrentIndex(target);
}

void TTableGrid::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event) && OnEnterKey) {
    OnEnterKey();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

QWidget* TGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  grid_->editor_ = qobject_cast<QLineEdit*>(editor);
  grid_->editorIndex_ = index;
  return editor;
}

bool TGridDelegate::eventFilter(QObject* object, QEvent* event) {
  if (IsEnter(event) && grid_->OnEnterKey) {
    grid_->OnEnterKey();
    return true;
  }
  // Not the next cell: the editor hands Tab on, and the focus leaves the grid.
  if (const int key = KeyPressed(event); key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
  if (bool right = false; LeavesEditor(event, object, right)) {
    grid_->StepFromEditor(right);
    return true;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
