#pragma once
// The window in which the user edits one grid table: the grid with its row
// numbers and caption rows, the row buttons, the table's comments and help
// picture. Typed text goes to the column when the cursor leaves the cell,
// when the grid loses the focus, when the window is deactivated and before
// it closes; a rejected entry is reported and keeps the cursor in its cell.

#include <QPointer>
#include <QWidget>
#include <string>

#include "gridtable/table_commands.h"
#include "gridtable/table_editor.h"
#include "gridtable/table_layout.h"
#include "platform/widgets/command_set.h"
#include "platform/widgets/mdi_child.h"

class QEventLoop;
class QLabel;
class QMdiSubWindow;
class QPushButton;
class TColumn;

class TTableGrid;
using TTableActions = platform::TCommandSet<TTableCommand>;

class TTableForm final : public QWidget, public platform::MdiChild, public TTableEditor {
  Q_OBJECT

 public:
  // Not shown until ShowEditor. Modal windows run their own loop there.
  TTableForm(TGridTable& table, bool modal);
  ~TTableForm() override;

  // The table's side.
  void ShowEditor() override;
  bool IsModal() const override { return modal_; }
  void SetCaption(const std::string& caption) override;
  void SelectCell(int gridCol, int gridRow) override;
  int FirstVisibleRow() const override;
  int VisibleRows() const override { return visibleRows_; }
  void HelpPictureChanged() override;
  void Release() override;
  std::unique_ptr<TComboControl> CreateCombo(const std::vector<std::string>& items,
                                             std::function<void(TComboControl&)> onPick,
                                             std::function<void(TComboControl&)> onFocus) override;
  std::unique_ptr<TButtonControl> CreateButton(std::function<void(TButtonControl&)> onClick) override;

  // Another child of the main window takes over, or a command needs the
  // edits: false when the current cell's entry was rejected.
  bool FormDeactivate() override;

  // Passes the current cell's text to its column; false when rejected (the
  // message has been shown).
  bool CommitCell();
  // col counts all columns of the table.
  void UpdateCell(int col, int row);
  // Rebuilds the grid from the table.
  void Refresh();
  // Sizes grid and window and places the cell controls.
  void ArrangeControls();
  // Snaps the window to whole columns and rows after the user resized it
  // from oldGeometry to newGeometry (the container's geometry).
  void SnapToSize(const QRect& oldGeometry, const QRect& newGeometry);

  TGridTable* EditedTable() const { return table_; }
  int HeaderRows() const { return headerRows_; }
  int VisibleCols() const { return visibleCols_; }
  int FirstVisibleColumn() const;
  TTableGrid* Grid() const { return grid_; }
  QPushButton* BtnAdd() const { return btnAdd_; }
  QPushButton* BtnIns() const { return btnIns_; }
  QPushButton* BtnDel() const { return btnDel_; }
  QLabel* CommentsLabel() const { return lblComments_; }
  QLabel* HelpImage() const { return imgHelp_; }
  // The MDI sub-window holding this window, or the window itself.
  QWidget* Container() const;
  // Measures of the current layout, as the snap uses them.
  TGridMetrics Metrics() const;
  TGridView CurrentView() const;

  QSize sizeHint() const override { return clientSize_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;
  // Tab goes round the grid, the controls over its cells row by row and
  // the row buttons.
  bool focusNextPrevChild(bool next) override;

 private:
  void FormShow();
  // A new or grown window shows no more than the main window's area holds,
  // and lies inside it.
  void FitIntoArea();
  void BringUp();
  void Detach();
  void BtnAddClick();
  void BtnInsClick();
  void BtnDelClick();
  int CheckedCurrentRow() const;
  bool GridSelectCell(const QModelIndex& from, const QModelIndex& to);
  void GridEnterKey();
  void FocusChanged(QWidget* old, QWidget* now);
  // Sends the text of the grid cell at index to its column.
  void SendCellText(const QModelIndex& index);
  // The same; false when the column rejected the text (the message has been
  // shown).
  bool CommitCellAt(const QModelIndex& index);
  // Refresh, with the rows before firstRow as the grid shows them already.
  void RefreshFrom(int firstRow);
  // The grid's rows, columns and headers from the table, and the texts of
  // the rows from firstRow on.
  void FillGrid(int firstRow);
  // Closes the editor and shows the text the column holds at index.
  void RewriteCellText(const QModelIndex& index);
  void Report(const std::string& message);
  TColumn* ColumnOfGridColumn(int visibleIndex) const;
  // Its cells hold drop-down boxes or buttons: the grid cursor never enters it.
  bool IsControlColumn(int visibleIndex) const;
  void SetClientSize(QSize size);
  // Neither minimized nor maximized: the window has the size it was given.
  bool InNormalState() const;
  void ScrollHandlers(bool connected);
  void PlaceControls();
  void LoadHelpPicture();
  bool InGrid(const QWidget* widget) const;
  QMdiSubWindow* SubWindow() const;

  TGridTable* table_;
  bool modal_;
  bool shown_ = false;
  bool reporting_ = false;
  bool rebuilding_ = false;
  bool arranging_ = false;
  bool snapPending_ = false;
  int headerRows_ = 0;
  int visibleCols_ = 0;
  int visibleRows_ = 0;
  int margin_ = 0;
  int rowHeight_ = 0;
  int fixedWidth_ = 0;
  QString topLeft_;
  QSize clientSize_;
  QRect lastGeometry_;
  QEventLoop* modalLoop_ = nullptr;
  TTableGrid* grid_;
  TTableActions* commands_;
  QPushButton* btnAdd_;
  QPushButton* btnIns_;
  QPushButton* btnDel_;
  QLabel* lblComments_;
  QLabel* imgHelp_;
  QPointer<QWidget> watchedContainer_;
};
