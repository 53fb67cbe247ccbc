/*
 * Editing window of one TGridTable. FormShow attaches the window to the table, and Refresh runs
 * FillGrid to copy the table into the grid, then ArrangeControls. ArrangeControls sizes the grid,
 * row buttons, comment and help picture from Metrics and CurrentView through the layout functions,
 * then lays the column controls over their cells. Frame drags arrive as resize events and go
 * through SnapToSize. Cell text reaches the table only through CommitCellAt, which runs when the
 * cursor leaves a cell, the grid loses the focus, or the window deactivates or closes. The flags
 * rebuilding_, arranging_, reporting_ and snapPending_ mark steps during which those events are
 * ignored.
 */
#include "gridtable/widgets/table_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "common/evaluator.h"
#include "common/format_text.h"
#include "gridtable/column.h"
#include "gridtable/grid_table.h"
#include "gridtable/widgets/cell_controls.h"
#include "gridtable/widgets/table_grid.h"
#include "platform/guarded_call.h"
#include "platform/prompt.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/leave_guard.h"

namespace {

// Most data rows shown when the window opens, or when it grows through an added or inserted row.
constexpr int kMostShownRows = 10;

class TWidgetMetrics final : public TTextMetrics {
 public:
  explicit TWidgetMetrics(const QWidget& widget) : widget_(widget) {}
  int TextWidth(const std::string& text) const override {
    return widget_.fontMetrics().horizontalAdvance(platform::FromAnsi(text));
  }
  int PixelsPerInch() const override { return widget_.logicalDpiX(); }
  int DropDownWidth(const std::string& item) const override {
    QStyleOptionComboBox option;
    option.initFrom(&widget_);
    const QFontMetrics& font = widget_.fontMetrics();
    const QString shown = platform::FromAnsi(item);
    // Measured as the box measures its items.
    const QSize text(std::max(font.horizontalAdvance(shown), font.boundingRect(shown).width()),
                     std::max(font.height(), 14) + 2);
    // The box fills its cell, which leaves the grid line to its right.
    return widget_.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &widget_).width() + 1;
  }

 private:
  const QWidget& widget_;
};

// A row is as tall as the tallest of a drop-down, a push button and a text line plus 6 pixels, so
// the controls laid over cells fit.
int RowHeightFor(const QWidget& parent) {
  QComboBox combo;
  QPushButton button;
  combo.setFont(parent.font());
  button.setFont(parent.font());
  return std::max({combo.sizeHint().height(), button.sizeHint().height(), parent.fontMetrics().height() + 6});
}

// The container's size beyond its client, in right and bottom.
QMargins ContainerFrame(const QWidget* container, const QWidget* client) {
  // A form that is its own window adds no frame. Only the right and bottom carry the difference,
  // which is all the layout's totals need.
  if (container == client) return {};
  return {0, 0, container->width() - client->width(), container->height() - client->height()};
}

}  // namespace

TTableForm::TTableForm(TGridTable& table, bool modal)
    : table_(&table),
      modal_(modal),
      grid_(new TTableGrid(this)),
      commands_(new TTableActions(this, TableCommandTable())),
      btnAdd_(commands_->BindButton(TTableCommand::BtnAdd, this, [this] { BtnAddClick(); })),
      btnIns_(commands_->BindButton(TTableCommand::BtnIns, this, [this] { BtnInsClick(); })),
      btnDel_(commands_->BindButton(TTableCommand::BtnDel, this, [this] { BtnDelClick(); })),
      lblComments_(new QLabel(this)),
      imgHelp_(new QLabel(this)) {
  // A twentieth of an inch: at 96 logical dots per inch, 4 pixels.
  margin_ = logicalDpiX() / 20;
  rowHeight_ = RowHeightFor(*this);
  // Their sizes must be set before ArrangeControls lines them up by width and Metrics measures
  // them.
  for (QPushButton* button : {btnAdd_, btnIns_, btnDel_}) button->adjustSize();
  lblComments_->setTextFormat(Qt::PlainText);
  lblComments_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  QHeaderView* top = grid_->horizontalHeader();
  // Fixed sections mean widths and heights come only from FillGrid and rowHeight_, which Metrics
  // relies on when it adds them up.
  top->setSectionResizeMode(QHeaderView::Fixed);
  top->setMinimumSectionSize(0);
  top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
  top->setHighlightSections(false);
  top->setSectionsClickable(false);
  QHeaderView* side = grid_->verticalHeader();
  side->setSectionResizeMode(QHeaderView::Fixed);
  side->setMinimumSectionSize(0);
  side->setDefaultSectionSize(rowHeight_);
  side->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  side->setHighlightSections(false);
  side->setSectionsClickable(false);
  grid_->setCornerButtonEnabled(false);
  // The button found here gets the filter, and eventFilter paints the table's TopLeft over it.
  if (auto* corner = grid_->findChild<QAbstractButton*>()) corner->installEventFilter(this);

  grid_->OnSelectCell = [this](const QModelIndex& from, const QModelIndex& to) { return GridSelectCell(from, to); };
  grid_->OnEnterKey = [this] { platform::GuardedCall([this] { GridEnterKey(); }); };
  grid_->SkipsColumn = [this](int column) { return IsControlColumn(column); };
  // Every focus change in the application arrives here; FocusChanged keeps to those inside this
  // form.
  connect(qApp, &QApplication::focusChanged, this, &TTableForm::FocusChanged);
  ScrollHandlers(true);
}

TTableForm::~TTableForm() {
  // The children still fire focus and scroll signals while they go.
  disconnect(qApp, nullptr, this, nullptr);
  ScrollHandlers(false);
  // Detach tells the table the form is gone, unless Release or closeEvent has done so already.
  Detach();
}

// --- The table's side --------------------------------------------------------

QMdiSubWindow* TTableForm::SubWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QWidget* TTableForm::Container() const {
  // Inside an MDI area, the sub-window is what the user sizes and moves; otherwise the form is its
  // own window.
  if (QMdiSubWindow* sub = SubWindow()) return sub;
  return const_cast<TTableForm*>(this);
}

void TTableForm::ShowEditor() {
  if (!shown_) {
    Container()->show();
    FormShow();
  }
  BringUp();
  // A modal editor runs its own event loop here until Release or closeEvent quits it. A second
  // call while that loop runs only brings the window up.
  if (modal_ && modalLoop_ == nullptr) {
    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<TTableForm> self(this);
    loop.exec();
    // The form may have been deleted while the loop ran.
    if (self) self->modalLoop_ = nullptr;
  }
}

void TTableForm::BringUp() {
  if (QMdiSubWindow* sub = SubWindow()) {
    sub->show();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    return;
  }
  show();
  raise();
  activateWindow();
}

void TTableForm::FormShow() {
  shown_ = true;
  table_->SetRowCount(std::max(table_->RowCount(), table_->MinRows()));
  SetCaption(table_->Caption() + " " + table_->RowPrefix());
  topLeft_ = platform::FromAnsi(table_->TopLeft());
  // Wide enough for TopLeft plus two spaces, and at least a third of an inch: 32 pixels at 96 dots
  // per inch.
  fixedWidth_ = std::max(fontMetrics().horizontalAdvance(topLeft_ + QStringLiteral("  ")), logicalDpiX() / 3);
  grid_->verticalHeader()->setFixedWidth(fixedWidth_);
  lblComments_->setText(platform::MessageText(table_->Comments()));
  lblComments_->setVisible(!table_->Comments().empty());
  lblComments_->adjustSize();
  LoadHelpPicture();
  visibleCols_ = table_->VisibleColumnCount();
  // At first all visible columns are shown with at most 10 rows; FitIntoArea may take some back.
  visibleRows_ = std::min(table_->RowCount(), kMostShownRows);
  watchedContainer_ = Container();
  watchedContainer_->installEventFilter(this);
  table_->AttachForm(
      this, [this](int col, int row) { UpdateCell(col, row); }, [this] { Refresh(); });
  Refresh();
  if (grid_->rowCount() > 0 && grid_->columnCount() > 0) grid_->PlaceCursor(0, 0);
  grid_->setFocus();
}

void TTableForm::FitIntoArea() {
  QMdiSubWindow* sub = SubWindow();
  QMdiArea* area = sub != nullptr ? sub->mdiArea() : nullptr;
  // Only a window in normal state, inside an MDI area and with columns, is fitted to the area's
  // visible size.
  if (area == nullptr || grid_->columnCount() == 0 || !InNormalState()) return;
  const QSize room = area->viewport()->size();
  const TGridView fitted = FitView(Metrics(), CurrentView(), {room.width(), room.height()});
  if (fitted.colCount != visibleCols_ || fitted.rowCount != visibleRows_) {
    visibleCols_ = fitted.colCount;
    visibleRows_ = fitted.rowCount;
    ArrangeControls();
  }
  // The area placed a new window before it had its size, and a window that
  // grew may reach past the area's edge.
  platform::KeepInsideArea(sub);
  // The next snap takes this as the old geometry, so the size set here is not mistaken for a drag.
  lastGeometry_ = sub->geometry();
}

void TTableForm::SetCaption(const std::string& caption) { setWindowTitle(platform::FromAnsi(caption)); }

void TTableForm::SelectCell(int gridCol, int gridRow) {
  // Grid coordinates count the header rows and the row-number column: gridCol 1 with gridRow equal
  // to headerRows_ selects the first data cell.
  const int row = gridRow - headerRows_;
  const int col = gridCol - 1;
  // The cursor never enters a column of controls: the grid would refuse the
  // move and open the editor, with the focus, in the cell it stays in. A
  // control taking the focus has had that cell committed already.
  if (IsControlColumn(col)) return;
  if (row >= 0 && row < grid_->rowCount() && col >= 0 && col < grid_->columnCount()) grid_->setCurrentCell(row, col);
}

int TTableForm::FirstVisibleRow() const {
  const int rows = table_ != nullptr ? table_->RowCount() : 0;
  // Clamped so the shown rows never run past the last: 25 rows with 10 shown allow 0 to 15.
  return std::clamp(grid_->verticalScrollBar()->value(), 0, std::max(0, rows - visibleRows_));
}

int TTableForm::FirstVisibleColumn() const {
  return std::clamp(grid_->horizontalScrollBar()->value(), 0, std::max(0, grid_->columnCount() - visibleCols_));
}

void TTableForm::HelpPictureChanged() {
  LoadHelpPicture();
  ArrangeControls();
  FitIntoArea();
}

void TTableForm::LoadHelpPicture() {
  QPixmap picture;
  if (table_ != nullptr && !table_->HelpPicture().empty()) {
    const std::string& bytes = table_->HelpPicture();
    // Bytes Qt cannot read leave the pixmap null, which hides the picture just as empty bytes do.
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
  }
  imgHelp_->setPixmap(picture);
  imgHelp_->adjustSize();
  imgHelp_->setVisible(!picture.isNull());
}

// Frees the form from the table's side. The container is deleted later, so it outlives any handler
// still running on it. A running modal loop is ended so ShowEditor returns.
void TTableForm::Release() {
  Detach();
  QWidget* container = Container();
  container->hide();
  container->deleteLater();
  if (modalLoop_ != nullptr) modalLoop_->quit();
}

void TTableForm::Detach() {
  // table_ is cleared before DetachForm, so a call back into the form during it, or a later
  // destructor or close, finds the form already detached.
  if (table_ == nullptr) return;
  TGridTable* table = table_;
  table_ = nullptr;
  table->DetachForm();
}

std::unique_ptr<TComboControl> TTableForm::CreateCombo(const std::vector<std::string>& items,
                                                       std::function<void(TComboControl&)> onPick,
                                                       std::function<void(TComboControl&)> onFocus) {
  auto combo = std::make_unique<TQtComboControl>(this, items, std::move(onPick), std::move(onFocus));
  combo->Widget()->installEventFilter(this);
  return combo;
}

std::unique_ptr<TButtonControl> TTableForm::CreateButton(std::function<void(TButtonControl&)> onClick) {
  auto button = std::make_unique<TQtButtonControl>(this, std::move(onClick));
  button->Widget()->installEventFilter(this);
  return button;
}

// --- Grid contents -----------------------------------------------------------

TColumn* TTableForm::ColumnOfGridColumn(int visibleIndex) const {
  if (table_ == nullptr || visibleIndex < 0 || visibleIndex >= table_->VisibleColumnCount()) return nullptr;
  return &table_->VisibleColumns(visibleIndex);
}

bool TTableForm::IsControlColumn(int visibleIndex) const {
  const TColumn* column = ColumnOfGridColumn(visibleIndex);
  return column != nullptr && column->UsesControls();
}

void TTableForm::UpdateCell(int col, int row) {
  if (table_ == nullptr || !table_->ValidCell(col, row)) return;
  TColumn& column = table_->Columns(col);
  // col is the table's column index. A column that is not shown maps to -1, and then nothing
  // changes.
  const int visible = table_->VisibleIndexOf(&column);
  if (visible < 0 || row >= grid_->rowCount() || visible >= grid_->columnCount()) return;
  if (QTableWidgetItem* item = grid_->item(row, visible)) item->setText(platform::FromAnsi(column.GetText(row)));
}

void TTableForm::Refresh() { RefreshFrom(0); }

void TTableForm::RefreshFrom(int firstRow) {
  if (table_ == nullptr) return;
  {
    // Moving the cursor while the grid is rebuilt commits nothing.
    const QScopedValueRollback rebuilding(rebuilding_, true);
    FillGrid(firstRow);
  }
  ArrangeControls();
  // Longer unit names or more rows make the window grow.
  FitIntoArea();
}

void TTableForm::FillGrid(int firstRow) {
  grid_->DiscardEditor();
  const int rows = table_->RowCount();
  const int cols = table_->VisibleColumnCount();
  // Rows or columns that came back after the table was emptied are shown.
  visibleCols_ = visibleCols_ == 0 ? cols : std::min(visibleCols_, cols);
  visibleRows_ = visibleRows_ == 0 ? std::min(rows, kMostShownRows) : std::min(visibleRows_, rows);
  headerRows_ = table_->HeaderRows();
  grid_->setRowCount(rows);
  grid_->setColumnCount(cols);

  // Without row groups the grid's own numbering is the label; a header
  // item costs the grid a new layout of its header each.
  const int group = table_->RowGroup();
  // Rows before firstRow keep their labels and texts; BtnAddClick passes the first added row.
  for (int r = firstRow; r < rows; ++r) {
    QTableWidgetItem* header = grid_->verticalHeaderItem(r);
    if (header == nullptr && group == 1) continue;
    // With row groups of 3, rows 0 to 2 read 1 and rows 3 to 5 read 2.
    const QString label = platform::FromAnsi(Format("%d", r / group + 1));
    if (header != nullptr)
      header->setText(label);
    else
      grid_->setVerticalHeaderItem(r, new QTableWidgetItem(label));
  }

  const TWidgetMetrics metrics(*grid_);
  for (int v = 0; v < cols; ++v) {
    const TColumn& column = table_->VisibleColumns(v);
    grid_->setColumnWidth(v, column.GetWidth(metrics));
    QStringList lines;
    for (int h = 0; h < headerRows_; ++h)
      lines << (h < column.CaptionCount() ? platform::FromAnsi(column.GetCaption(h)) : QString());
    grid_->setHorizontalHeaderItem(v, new QTableWidgetItem(lines.join(QLatin1Char('\n'))));
    const bool controls = column.UsesControls();
    // Control columns are not editable and show no text, since controls cover their cells.
    const Qt::ItemFlags flags = controls ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                         : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    for (int r = firstRow; r < rows; ++r) {
      const QString text = controls ? QString() : platform::FromAnsi(column.GetText(r));
      if (QTableWidgetItem* item = grid_->item(r, v)) {
        item->setFlags(flags);
        item->setText(text);
        continue;
      }
      // Made whole before the grid takes it: the grid hears of it once.
      auto* item = new QTableWidgetItem(text);
      item->setFlags(flags);
      grid_->setItem(r, v, item);
    }
  }
  grid_->horizontalHeader()->setVisible(headerRows_ > 0);
  grid_->horizontalHeader()->setFixedHeight(headerRows_ * rowHeight_);

  const TRowLimits limits{rows, table_->MinRows(), table_->MaxRows()};
  // Each command's state comes from TableCommandState, given the row count and its limits.
  commands_->Apply([&limits](TTableCommand command) { return TableCommandState(command, limits); });
}

void TTableForm::RewriteCellText(const QModelIndex& index) {
  grid_->DiscardEditor();
  const TColumn* column = ColumnOfGridColumn(index.column());
  // Control columns show no text, and a row the column does not hold is left alone.
  if (column == nullptr || column->UsesControls() || index.row() >= column->RowCount()) return;
  if (QTableWidgetItem* item = grid_->item(index.row(), index.column()))
    item->setText(platform::FromAnsi(column->GetText(index.row())));
}

// --- Layout ------------------------------------------------------------------

TGridMetrics TTableForm::Metrics() const {
  // Measures the grid and form as they are now, for the layout functions. Column widths are read
  // back from the grid as FillGrid set them.
  TGridMetrics m;
  m.fixedWidth = fixedWidth_;
  for (int v = 0; v < grid_->columnCount(); ++v) m.columnWidths.push_back(grid_->columnWidth(v));
  m.headerHeight = headerRows_ * rowHeight_;
  m.rowHeight = rowHeight_;
  m.dataRows = grid_->rowCount();
  m.gridFrameWidth = 2 * grid_->frameWidth();
  m.gridFrameHeight = 2 * grid_->frameWidth();
  m.scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  m.scrollBarHeight = m.scrollBarWidth;
  const QMargins frame = ContainerFrame(Container(), this);
  const int hBtn = btnAdd_->isHidden() ? 0 : margin_ + btnAdd_->height();
  const int hLbl = lblComments_->isHidden() ? 0 : margin_ + lblComments_->height();
  // Each part below the grid adds its height plus a margin, and only while it is shown. A picture
  // of zero height adds nothing.
  const int hImg = imgHelp_->isHidden() || imgHelp_->height() <= 0 ? 0 : margin_ + imgHelp_->height();
  m.frameWidth = frame.right() + 2 * margin_;
  m.frameHeight = frame.bottom() + 2 * margin_ + hBtn + hLbl + hImg;
  // Runs from the Add button's left edge to the Delete button's right edge, plus the frame.
  m.minWidth = (btnDel_->geometry().right() + 1 - btnAdd_->x()) + m.frameWidth;
  return m;
}

TGridView TTableForm::CurrentView() const {
  return {FirstVisibleColumn(), FirstVisibleRow(), visibleCols_, visibleRows_};
}

void TTableForm::ArrangeControls() {
  if (table_ == nullptr || arranging_) return;
  {
    // The resizes below come back as resize events; they are no snap.
    const QScopedValueRollback arranging(arranging_, true);
    const TGridMetrics metrics = Metrics();
    const TGridView view = CurrentView();
    const TGridSize gridSize = GridSizeFor(metrics, view);
    // Bars are forced on exactly when some rows or columns are hidden, matching the sizes
    // GridSizeFor counted them in.
    grid_->setVerticalScrollBarPolicy(view.rowCount < metrics.dataRows ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(view.colCount < grid_->columnCount() ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
    grid_->setGeometry(margin_, margin_, gridSize.width, gridSize.height);
    grid_->UpdateScrollRanges();
    // The buttons sit one margin under the grid. The comment and the picture follow, each a margin
    // below the last part shown.
    const int buttonsTop = margin_ + gridSize.height + margin_;
    btnAdd_->move(margin_, buttonsTop);
    btnIns_->move(btnAdd_->x() + btnAdd_->width() + margin_, buttonsTop);
    btnDel_->move(btnIns_->x() + btnIns_->width() + margin_, buttonsTop);
    const int labelTop = buttonsTop + (btnAdd_->isHidden() ? 0 : margin_ + btnAdd_->height());
    lblComments_->move(margin_, labelTop);
    const int imageTop = labelTop + (lblComments_->isHidden() ? 0 : margin_ + lblComments_->height());
    imgHelp_->move(margin_, imageTop);
    const int imageSpace = imgHelp_->isHidden() || imgHelp_->height() <= 0 ? 0 : margin_ + imgHelp_->height();
    const int right = std::max(margin_ + gridSize.width, btnDel_->x() + btnDel_->width());
    SetClientSize({right + margin_, imageTop + imageSpace});
  }
  PlaceControls();
  if (table_ != nullptr && table_->OnResize) table_->OnResize(*table_);
}

bool TTableForm::InNormalState() const {
  return !(Container()->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

void TTableForm::SetClientSize(QSize size) {
  clientSize_ = size;
  updateGeometry();
  // A minimized or maximized window keeps its frame; the size applies on restore.
  if (!InNormalState()) return;
  if (QMdiSubWindow* sub = SubWindow()) {
    const QMargins frame = ContainerFrame(sub, this);
    // The sub-window gets the client size plus its frame, so the form inside has exactly that
    // size.
    sub->resize(size.width() + frame.right(), size.height() + frame.bottom());
  }
  resize(size);
  lastGeometry_ = Container()->geometry();
}

void TTableForm::PlaceControls() {
  if (table_ == nullptr) return;
  const int first = FirstVisibleRow();
  const int firstCol = FirstVisibleColumn();
  // Controls are children of the form, so cell rectangles are moved from the viewport's
  // coordinates to the form's.
  const QPoint offset = grid_->viewport()->mapTo(this, QPoint(0, 0));
  for (int v = 0; v < table_->VisibleColumnCount(); ++v) {
    TColumn& column = table_->VisibleColumns(v);
    if (!column.UsesControls()) continue;
    if (visibleRows_ <= 0 || table_->RowCount() == 0) {
      column.FreeControls();
      continue;
    }
    // One control per shown row: with first at 5 and 4 rows shown, controls 0 to 3 cover rows 5 to
    // 8.
    column.AllocateControls(this, first, visibleRows_);
    const bool inView = v >= firstCol && v < firstCol + visibleCols_;
    for (int k = 0; k < visibleRows_; ++k) {
      TCellControl* control = column.GetControl(k);
      if (!inView) {
        control->SetVisible(false);
        continue;
      }
      const QRect cell = grid_->visualRect(grid_->model()->index(first + k, v)).translated(offset);
      control->SetBounds(cell.x(), cell.y(), cell.width(), cell.height());
      control->SetVisible(true);
    }
  }
}

void TTableForm::ScrollHandlers(bool connected) {
  for (QScrollBar* bar : {grid_->verticalScrollBar(), grid_->horizontalScrollBar()}) {
    // Scrolling lays the controls out again. UniqueConnection keeps a repeated connect from
    // doubling the call.
    if (connected)
      connect(bar, &QScrollBar::valueChanged, this, &TTableForm::ArrangeControls, Qt::UniqueConnection);
    else
      disconnect(bar, &QScrollBar::valueChanged, this, &TTableForm::ArrangeControls);
  }
}

void TTableForm::SnapToSize(const QRect& oldGeometry, const QRect& newGeometry) {
  // Minimizing or maximizing is no drag of the frame.
  if (table_ == nullptr || grid_->columnCount() == 0 || !InNormalState()) return;
  if (oldGeometry.size() == newGeometry.size()) {
    // Restored: what changed while minimized or maximized takes its size now.
    ArrangeControls();
    return;
  }
  const bool widthChanged = oldGeometry.width() != newGeometry.width();
  const bool heightChanged = oldGeometry.height() != newGeometry.height();
  // Only a width change gives WidthOnly. For example, 400x300 to 450x300 is WidthOnly, while
  // 400x300 to 450x320 is Both.
  const TDragKind drag = !heightChanged  ? TDragKind::WidthOnly
                         : !widthChanged ? TDragKind::HeightOnly
                                         : TDragKind::Both;
  const TLayoutChoice choice =
      ChooseLayout(Metrics(), CurrentView(), drag, {newGeometry.width(), newGeometry.height()});
  visibleCols_ = choice.view.colCount;
  visibleRows_ = choice.view.rowCount;
  // The first arrangement sets the scroll ranges for the new view, so the scroll values set below
  // fall within them. The second places the controls for the final position, even when no value
  // changed.
  ArrangeControls();
  grid_->horizontalScrollBar()->setValue(choice.view.firstCol);
  grid_->verticalScrollBar()->setValue(choice.view.firstRow);
  ArrangeControls();
  // Keep the side opposite the edge that was dragged.
  QWidget* container = Container();
  const bool leftDragged = newGeometry.left() != oldGeometry.left() && newGeometry.right() == oldGeometry.right();
  const bool topDragged = newGeometry.top() != oldGeometry.top() && newGeometry.bottom() == oldGeometry.bottom();
  // With the left edge dragged and the right kept at 499, a window now 300 wide moves to x 200.
  // The snapped size can differ from the dragged one.
  const int x = leftDragged ? newGeometry.right() + 1 - container->width() : newGeometry.left();
  const int y = topDragged ? newGeometry.bottom() + 1 - container->height() : newGeometry.top();
  // A form embedded in a widget that is not a sub-window stays where its parent puts it.
  if (container != this || isWindow()) container->move(x, y);
  lastGeometry_ = container->geometry();
}

// --- Committing and moving -----------------------------------------------------

void TTableForm::SendCellText(const QModelIndex& index) {
  if (table_ == nullptr || !index.isValid()) return;
  TColumn* column = ColumnOfGridColumn(index.column());
  if (column == nullptr || index.row() >= table_->RowCount()) return;
  // The table is marked changed before SetText, so also when the text is refused. For a control
  // column, this mark is all the commit does.
  table_->SetChanged(true);
  if (!column->UsesControls()) column->SetText(index.row(), platform::ToAnsi(grid_->CellText(index)));
}

void TTableForm::Report(const std::string& message) {
  {
    // The box takes the focus; that is no leaving of the cell.
    const QScopedValueRollback reporting(reporting_, true);
    platform::Prompt().Information(message);
  }
  grid_->setFocus();
}

bool TTableForm::CommitCellAt(const QModelIndex& index) {
  try {
    SendCellText(index);
    return true;
  } catch (const EAssignError& error) {
    // Only assignment and math errors are shown here and refuse the commit; other exceptions go on
    // to the caller.
    Report(error.Message());
  } catch (const EMathError& error) {
    Report(error.Message());
  }
  return false;
}

bool TTableForm::CommitCell() { return CommitCellAt(grid_->currentIndex()); }

bool TTableForm::GridSelectCell(const QModelIndex& from, const QModelIndex& to) {
  if (rebuilding_ || table_ == nullptr) return true;
  bool allowed = true;
  // False refuses the move: a commit that failed, a target in a control column, or any other
  // exception, which GuardedCall catches.
  const bool ok = platform::GuardedCall([&] {
    if (!CommitCellAt(from)) {
      allowed = false;
      return;
    }
    if (IsControlColumn(to.column())) allowed = false;
    // Every other cell the entry changed was told through UpdateCell.
    RewriteCellText(from);
  });
  return ok && allowed;
}

void TTableForm::GridEnterKey() {
  const QModelIndex index = grid_->currentIndex();
  if (!index.isValid()) return;
  // Enter goes down the column, then to the top of the next column, then back to the first cell.
  // In 3 rows by 2 columns, (2,0) goes to (0,1) and (2,1) to (0,0).
  const int lastRow = grid_->rowCount() - 1;
  const int lastCol = grid_->columnCount() - 1;
  if (index.row() < lastRow)
    grid_->setCurrentCell(index.row() + 1, index.column());
  else if (index.column() < lastCol)
    grid_->setCurrentCell(0, index.column() + 1);
  else
    grid_->setCurrentCell(0, 0);
}

bool TTableForm::InGrid(const QWidget* widget) const {
  // The grid itself or any widget inside it, such as an open cell editor.
  return widget != nullptr && (widget == grid_ || grid_->isAncestorOf(widget));
}

void TTableForm::FocusChanged(QWidget* old, QWidget* now) {
  // Only focus moving to a widget in this form counts, and never while a message box is up.
  if (table_ == nullptr || reporting_ || now == nullptr || !isAncestorOf(now)) return;
  // Leaving the grid commits the cell, except in a modal editor; a refused commit takes the focus
  // back.
  if (InGrid(old) && !InGrid(now) && !modal_ && !CommitCell()) {
    grid_->setFocus();
    return;
  }
  if (auto* combo = qobject_cast<TCellComboBox*>(now); combo != nullptr && combo->OnFocused)
    platform::GuardedCall(combo->OnFocused);
}

bool TTableForm::FormDeactivate() {
  if (table_ == nullptr || platform::LeaveTestRunning()) return true;
  // Modal editors and open message boxes let the window go at once; otherwise MayLeave decides,
  // with CommitCell passed to it.
  const bool taken = modal_ || reporting_ || platform::MayLeave(this, [this] { return CommitCell(); });
  if (!taken) {
    // A refusal brings the window back on the next turn of the event loop.
    QTimer::singleShot(0, this, [this] {
      if (table_ == nullptr) return;
      BringUp();
      grid_->setFocus();
    });
  }
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  return taken;
}

bool TTableForm::focusNextPrevChild(bool next) {
  QList<QWidget*> chain;
  // Only direct children that are shown, enabled and reachable by Tab are in the chain.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control->isVisibleTo(this) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
      chain.append(control);
  if (chain.isEmpty()) return false;
  // Reading order: the grid lies above and left of all the others.
  std::stable_sort(chain.begin(), chain.end(), [](const QWidget* a, const QWidget* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  QWidget* focused = focusWidget();
  // Any widget inside the grid, such as its cell editor, counts as the grid.
  if (InGrid(focused)) focused = grid_;
  const qsizetype at = chain.indexOf(focused);
  const qsizetype count = chain.size();
  // Wraps both ways: with 4 entries, Tab from index 3 goes to 0 and Shift+Tab from 0 goes to 3. A
  // focus outside the chain starts at the first or the last entry.
  const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
  chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TTableForm::closeEvent(QCloseEvent* event) {
  if (table_ != nullptr && !CommitCell()) {
    event->ignore();
    return;
  }
  Detach();
  if (modalLoop_ != nullptr) modalLoop_->quit();
  event->accept();
}

// --- Row buttons ---------------------------------------------------------------

int TTableForm::CheckedCurrentRow() const {
  const QModelIndex index = grid_->currentIndex();
  const int row = index.isValid() ? index.row() : -1;
  if (table_ == nullptr || row < 0 || row >= table_->RowCount()) throw Exception("Grid.Row not in valid range");
  return row;
}

void TTableForm::BtnAddClick() {
  if (table_ == nullptr) return;
  TGridTable& table = *table_;
  // The rows-changed handler and the scroll handlers stay off while the row is added. They come
  // back on success and on failure alike, before the grid is filled again.
  std::function<void()> rowsChanged = std::move(table.OnRowsChanged);
  table.OnRowsChanged = nullptr;
  ScrollHandlers(false);
  const auto restore = [&](int firstChangedRow) {
    table.SetChanged(true);
    table.OnRowsChanged = std::move(rowsChanged);
    ScrollHandlers(true);
    RefreshFrom(firstChangedRow);
  };
  // The grid may hold fewer rows than the table; refilling starts at the first row it lacks.
  const int oldRows = std::min(table.RowCount(), grid_->rowCount());
  try {
    // When every row was shown, the view grows by one row group, up to 10: 4 rows shown with
    // groups of 2 are set to 6 before the row is added.
    if (visibleRows_ == table.RowCount()) visibleRows_ = std::min(visibleRows_ + table.RowGroup(), kMostShownRows);
    table.AddRow();
  } catch (...) {
    restore(0);
    throw;
  }
  // Rows added at the end change none before them.
  restore(oldRows);
  // Scrolls so the added rows show: 12 rows with 10 shown from row 0 gives 0 + 10 < 12, so the
  // view starts at row 2.
  if (FirstVisibleRow() + visibleRows_ < table.RowCount()) {
    grid_->verticalScrollBar()->setValue(table.RowCount() - visibleRows_);
    ArrangeControls();
  }
}

void TTableForm::BtnInsClick() {
  const int row = CheckedCurrentRow();
  table_->SetChanged(true);
  if (visibleRows_ == table_->RowCount()) visibleRows_ = std::min(visibleRows_ + table_->RowGroup(), kMostShownRows);
  table_->InsertRow(row);
}

void TTableForm::BtnDelClick() {
  const int row = CheckedCurrentRow();
  table_->SetChanged(true);
  table_->DeleteRow(row);
}

// --- Events --------------------------------------------------------------------

bool TTableForm::eventFilter(QObject* object, QEvent* event) {
  // The wheel over the controls on the cells scrolls the grid; a drop-down
  // changes its item by the wheel only while it has the focus.
  if (event->type() == QEvent::Wheel && object->parent() == this) {
    auto* control = static_cast<QWidget*>(object);
    // A focused drop-down keeps the wheel for its item; any other control hands the wheel to the
    // grid.
    if (qobject_cast<TCellComboBox*>(control) != nullptr && control->hasFocus()) return false;
    grid_->Scroll(static_cast<QWheelEvent*>(event));
    return true;
  }
  if (object == watchedContainer_ && event->type() == QEvent::Resize && !arranging_ && table_ != nullptr &&
      !snapPending_) {
    // Resizes are gathered into one snap on the next turn of the event loop, measured from
    // lastGeometry_. Resizes the form makes itself while arranging_ is set are left out.
    snapPending_ = true;
    QTimer::singleShot(0, this, [this] {
      snapPending_ = false;
      platform::GuardedCall([this] { SnapToSize(lastGeometry_, Container()->geometry()); });
    });
  }
  if (event->type() == QEvent::Paint && object->parent() == grid_) {
    // The top-left cell shows the table's TopLeft.
    auto* corner = static_cast<QWidget*>(object);
    QPainter painter(corner);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.text = topLeft_;
    option.textAlignment = Qt::AlignLeft | Qt::AlignTop;
    option.position = QStyleOptionHeader::OnlyOneSection;
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
    // Returning true stops the button's own painting.
    return true;
  }
  return QWidget::eventFilter(object, event);
}
