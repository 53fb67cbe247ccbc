/*
 * The graph window's behaviour. It builds its Plot menu and legend box from the view's legend
 * entries and binds each menu command to a lambda that changes a graph option, then either re-lays
 * out or only redraws. FormResize computes the screen layout into state_, which painting, mouse
 * handling and legend placement all read. Redraw drops the kept pixmap so that the next paintEvent
 * draws the whole graph again. A left drag inside the plot rectangle zooms view_.Ranges[0] and a
 * right click zooms out. Once Detach clears view_.Graph, handlers that read the graph return
 * early.
 */
#include "plot/widgets/plot_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <exception>
#include <utility>

#include "common/format_text.h"
#include "platform/guarded_call.h"
#include "platform/prompt.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/menu_caption.h"
#include "platform/widgets/print_dialog.h"
#include "plot/curve_lists.h"
#include "plot/curve_style.h"
#include "plot/graph_plot.h"
#include "plot/plot_mapping.h"
#include "plot/plot_menu_states.h"
#include "plot/plot_zoom.h"
#include "plot/widgets/active_lines_dialog.h"
#include "plot/widgets/graph_caption_dialog.h"
#include "plot/widgets/legend_list.h"
#include "plot/widgets/line_names_dialog.h"
#include "plot/widgets/modal_run.h"
#include "plot/widgets/plot_drawing.h"
#include "plot/widgets/plot_printing.h"

namespace {

// The window's designed measures at 96 pixels per inch.
constexpr int kDesignDpi = 96;
// Heights and widths in pixels at kDesignDpi; Scaled converts them to the device's DPI.
constexpr int kFontHeight = 14;
constexpr int kLegendFontHeight = 15;
constexpr int kLegendItemHeight = 16;
constexpr int kLegendWidth = 21;

// Rounds to the nearest pixel. For example, 14 at 144 DPI gives 14 * 144 / 96 = 21.
int Scaled(int pixels, int dpi) { return static_cast<int>(std::lround(double(pixels) * dpi / kDesignDpi)); }

// The event position is fractional, so it is rounded to whole device pixels.
TDevicePoint DeviceOf(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  return {at.x(), at.y()};
}
QPoint PointOf(const TDevicePoint& point) { return {point.X, point.Y}; }

}  // namespace

TPlotForm::TPlotForm(TPlotView view, QWidget* parent)
    : QWidget(parent), view_(std::move(view)), caption_(platform::FromAnsi(view_.Graph->Caption)) {
  setObjectName(QStringLiteral("PlotForm"));
  setWindowTitle(caption_);
  // paintEvent covers the whole client area with the pixmap, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, move events arrive only while a button is held, and the position caption
  // would freeze.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  TGraphPlot& graph = *view_.Graph;

  // The menu must exist before AddCurveItem, which appends to menu_.PlotMenu.
  actions_ = new TPlotActions(this, PlotCommandTable());
  BindCommands();
  menu_ = BuildPlotMenu(*actions_, this);
  for (const TLegendEntry& entry : view_.Legend) AddCurveItem(entry);
  ConnectMenu();

  legend_ = new TLegendList(this);
  connect(legend_, &TLegendList::entryToggled, this,
          [this](int entry) { actions_->Run(false, [this, entry] { LegendEntryToggled(entry); }); });
  QFont font(QStringLiteral("Times New Roman"));
  // The legend height is given in design pixels and scaled to the screen's DPI.
  font.setPixelSize(Scaled(kLegendFontHeight, logicalDpiY()));
  legend_->setFont(font);
  // Stored in points. For example, 15 px at 96 DPI gives 15 * 72 / 96 = 11.25, rounded to 11.
  // SetupLegend later scales from this value.
  graph.LegendFont = static_cast<int32_t>(std::lround(double(font.pixelSize()) * 72 / logicalDpiY()));
  legendItemHeight_ = Scaled(kLegendItemHeight, logicalDpiY());
  FitLegend(Scaled(kLegendWidth, logicalDpiX()));
  // Fixed for the window's life: the PlotLegend command toggles ShowLegend, not this flag.
  legendItemShown_ = LegendShownAtOpening(graph);
  legend_->setVisible(legendItemShown_);
  menu_.PlotLegend->setVisible(legendItemShown_);
  // The size is not final yet, so the legend is only clamped here; Show places it once.
  FormResize(false);
}

TPlotForm::~TPlotForm() { Detach(); }

void TPlotForm::Detach() {
  // Lets the graph drop its reference to this window. The destructor, Free and closeEvent can all
  // call Detach; later calls find Graph null and do nothing.
  if (view_.Graph) view_.Graph->PlotFormClosed(this);
  view_.Graph = nullptr;
}

void TPlotForm::Show() {
  platform::ActivateMdiChild(this);
  // The window has its size only once it shows: the legend goes to its home then.
  if (!legendPlaced_) {
    legendPlaced_ = true;
    FormResize(true);
  }
}

// Deleting the MDI frame also deletes this child widget. The caller must not use the pointer
// afterwards.
void TPlotForm::Free() {
  Detach();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    delete frame;
  else
    delete this;
}

void TPlotForm::BindCommands() {
  using P = TPlotCommand;
  // The box is a child widget, so showing or hiding it needs no redraw.
  actions_->Bind(P::PlotLegend, [this] {
    if (!view_.Graph) return;
    view_.Graph->ShowLegend = !view_.Graph->ShowLegend;
    legend_->setVisible(view_.Graph->ShowLegend);
  });
  // Layers and the wall change the layout, not just the picture, hence FormResize.
  actions_->Bind(P::PlotSoilLayer, [this] {
    if (!view_.Graph) return;
    view_.Graph->ShowLayers = !view_.Graph->ShowLayers;
    FormResize(true);
  });
  actions_->Bind(P::ShowWallGeometry, [this] {
    if (!view_.Graph) return;
    view_.Graph->ShowWall = !view_.Graph->ShowWall;
    FormResize(true);
  });
  // Each command captures its own Tag by value, so every marker item sets a different style.
  for (const P command : kMarkCommands)
    actions_->Bind(command, [this, markers = PlotCommandInfo(command).Tag] {
      if (!view_.Graph) return;
      view_.Graph->Markers = markers;
      Redraw();
    });
  for (const P command : kSizeCommands)
    actions_->Bind(command, [this, size = PlotCommandInfo(command).Tag] {
      if (!view_.Graph) return;
      // SetupLegend runs before FormResize, so the legend box has its new size before it is placed
      // at the plot corner.
      view_.Graph->SizeFont = size;
      SetupLegend(view_.Graph->SizeFont);
      FormResize(true);
    });
  for (const P command : kWidthCommands)
    actions_->Bind(command, [this, width = PlotCommandInfo(command).Tag] {
      if (!view_.Graph) return;
      view_.Graph->WidthLine = width;
      Redraw();
    });
  actions_->Bind(P::PlotCaption, [this] { PlotCaptionClick(); });
  actions_->Bind(P::mLineName, [this] { mLineNameClick(); });
  actions_->Bind(P::ActiveGraphs, [this] { ActiveGraphsClick(); });
  actions_->Bind(P::PlotPrint, [this] { PlotPrintClick(); });
  actions_->Bind(P::PlotPage, [this] { PlotPageClick(); });
  actions_->Bind(P::PlotSave, [this] { PlotSaveClick(); });
}

void TPlotForm::ConnectMenu() {
  // Every refresh, from either menu or the shortcut, goes through actions_->Run.
  const auto refresh = [this] { actions_->Run(false, [this] { PlotMenuClick(); }); };
  connect(menu_.PlotMenu, &QMenu::aboutToShow, this, refresh);
  connect(menu_.PlotMarkers, &QMenu::aboutToShow, this, refresh);
  // Ctrl+Z refreshes as opening the menu does.
  auto* refreshKey = new QAction(this);
  refreshKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // The shortcut fires only while focus is within this window or its children.
  refreshKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(refreshKey);
  connect(refreshKey, &QAction::triggered, this, refresh);
}

void TPlotForm::AddCurveItem(const TLegendEntry& entry) {
  QAction* item = menu_.PlotMenu->addAction(platform::MenuCaption(platform::FromAnsi(entry.Name)));
  item->setCheckable(true);
  // The item is checked only when the tag names a real curve that is drawn.
  item->setChecked(IsCurve(entry.Tag) && view_.Graph->Lines(entry.Tag).Drawn);
  // The tag is kept in the action's data; clicks and LegendEntryToggled read it back.
  item->setData(entry.Tag);
  connect(item, &QAction::triggered, this,
          [this, item] { actions_->Run(false, [this, item] { CurveMenuClick(item->data().toInt()); }); });
  curveItems_.push_back(item);
}

// False when detached or when the tag lies outside [0, LineCount).
bool TPlotForm::IsCurve(int tag) const { return view_.Graph && tag >= 0 && tag < view_.Graph->LineCount(); }

// Items are rebuilt from scratch. The width allows for the " *" suffix plus a quarter inch (24 px
// at 96 DPI), so marking a curve as drawn never widens the box.
void TPlotForm::FitLegend(int startWidth) {
  legend_->clear();
  const QFontMetrics metrics(legend_->font());
  int width = startWidth;
  for (const TLegendEntry& entry : view_.Legend) {
    auto* item = new QListWidgetItem(legend_);
    item->setSizeHint(QSize(0, legendItemHeight_));
    width = std::max(width, metrics.horizontalAdvance(platform::FromAnsi(entry.Name + " *")) + logicalDpiX() / 4);
  }
  // Runs after the items exist, because RefreshLegend fills item k.
  RefreshLegend();
  // For example, 4 entries at 16 px give 4 * 16 + 3 = 67 px.
  legend_->resize(width, static_cast<int>(view_.Legend.size()) * legendItemHeight_ + 3);
  KeepLegendInside();
}

void TPlotForm::KeepLegendInside() {
  legend_->move(KeptInside(legend_->x(), legend_->width(), width()),
                KeptInside(legend_->y(), legend_->height(), height()));
}

void TPlotForm::RefreshLegend() {
  for (size_t k = 0; k < view_.Legend.size(); ++k) {
    const TLegendEntry& entry = view_.Legend[k];
    QListWidgetItem* item = legend_->item(static_cast<int>(k));
    const bool drawn = IsCurve(entry.Tag) && view_.Graph->Lines(entry.Tag).Drawn;
    // " *" marks a drawn curve.
    item->setText(platform::FromAnsi(drawn ? entry.Name + " *" : entry.Name));
    // The color follows the entry's position in the legend, not its tag.
    const TRgb& color = CurveColor(static_cast<int32_t>(k));
    item->setForeground(QColor(color.Red, color.Green, color.Blue));
  }
}

void TPlotForm::SetupLegend(int scale) {
  if (!view_.Graph) return;
  // scale is in tenths. For example, scale 12 with LegendFont 11 gives 12 * 11 / 10 = 13 points,
  // after integer division.
  const int points = scale * view_.Graph->LegendFont / 10;
  QFont font = legend_->font();
  // 13 points at 96 DPI is 17 px. The floor of 1 keeps the pixel size positive when scale or
  // LegendFont is small.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * logicalDpiY() / 72.0))));
  legend_->setFont(font);
  // Items are one and a half times the point size, passed through Scaled as if they were design
  // pixels: 19 at 96 DPI.
  legendItemHeight_ = Scaled(3 * points / 2, logicalDpiY());
  FitLegend(Scaled(kLegendWidth, logicalDpiX()));
}

void TPlotForm::FormResize(bool replaceLegend) {
  if (!view_.Graph) return;
  const int dpiY = logicalDpiY();
  state_ = ScreenLayout(*view_.Graph, width(), height(), logicalDpiX(), dpiY, Scaled(kFontHeight, dpiY));
  // Puts the box's bottom-right corner on the plot rectangle's bottom-right corner, before
  // clamping.
  if (replaceLegend) legend_->move(state_.Plot.Right - legend_->width(), state_.Plot.Bottom - legend_->height());
  KeepLegendInside();
  Redraw();
}

void TPlotForm::PlotMenuClick() {
  if (!view_.Graph) return;
  const TGraphPlot& graph = *view_.Graph;
  // Each command's enabled, visible and checked state is recomputed from the graph on every
  // opening.
  actions_->Apply([&](TPlotCommand command) { return PlotCommandState(command, graph, legendItemShown_); });
  const platform::TItemState fontWidth = FontWidthMenuState(graph);
  // The Font Size and Line Width sub-menus share one state.
  for (QMenu* menu : {menu_.FontSize, menu_.LineWidth}) {
    menu->menuAction()->setEnabled(fontWidth.Enabled);
    menu->menuAction()->setVisible(fontWidth.Visible);
  }
  const std::vector<bool> checks = CurveItemChecks(graph);
  // Bounded by both sizes, so a mismatch between them never indexes past either list.
  for (size_t k = 0; k < checks.size() && k < curveItems_.size(); ++k) curveItems_[k]->setChecked(checks[k]);
}

void TPlotForm::CurveMenuClick(int tag) {
  if (!IsCurve(tag)) return;
  TLine& curve = view_.Graph->Lines(tag);
  // Every menu item carrying this tag is synced, then the legend's star and the picture follow.
  curve.Drawn = !curve.Drawn;
  for (QAction* item : curveItems_)
    if (item->data().toInt() == tag) item->setChecked(curve.Drawn);
  RefreshLegend();
  Redraw();
}

void TPlotForm::LegendEntryToggled(int entry) {
  // Relies on curveItems_ matching the legend's order; the item's data gives the tag.
  if (entry >= 0 && static_cast<size_t>(entry) < curveItems_.size())
    CurveMenuClick(curveItems_[static_cast<size_t>(entry)]->data().toInt());
}

void TPlotForm::PlotCaptionClick() {
  if (!view_.Graph) return;
  TfrmGraphCaption caption(view_.Graph->Title, view_.Graph->TitleOnTop, this);
  RunModal(caption);
  // The graph may let go of the window while the dialog runs, so the check is repeated.
  if (!view_.Graph) return;
  view_.Graph->Title = caption.Title();
  view_.Graph->TitleOnTop = caption.OnTop();
  // False keeps the legend box where the user left it.
  FormResize(false);
}

void TPlotForm::mLineNameClick() {
  if (!view_.Graph) return;
  std::vector<std::string> names = CurveNameList(*view_.Graph);
  TfrmLineNames editor(names, this);
  // Nothing changes when the editor is cancelled or the window was detached meanwhile.
  if (RunModal(editor) != QDialog::Accepted || !view_.Graph) return;
  ApplyCurveNames(*view_.Graph, names, view_.Legend);
  for (size_t k = 0; k < curveItems_.size() && k < view_.Legend.size(); ++k)
    curveItems_[k]->setText(platform::MenuCaption(platform::FromAnsi(view_.Legend[k].Name)));
  // The current width is the starting width, so the box only grows.
  FitLegend(legend_->width());
}

void TPlotForm::ActiveGraphsClick() {
  if (!view_.Graph) return;
  const std::vector<std::string> names = CurveNameList(*view_.Graph);
  std::vector<std::string> flags = CurveActiveFlagList(*view_.Graph);
  TfrmActiveLines chooser(names, flags, this);
  if (RunModal(chooser) != QDialog::Accepted || !view_.Graph) return;
  std::vector<TLegendEntry> legend = ApplyActiveCurves(*view_.Graph, names, flags);
  // Existing items are reused in order, and new ones are appended when the list grew.
  for (size_t k = 0; k < legend.size(); ++k) {
    if (k >= curveItems_.size()) {
      AddCurveItem(legend[k]);
      continue;
    }
    curveItems_[k]->setText(platform::MenuCaption(platform::FromAnsi(legend[k].Name)));
    curveItems_[k]->setData(legend[k].Tag);
  }
  // Surplus items go from the end. For example, 5 items for 3 entries deletes items 4 and 3.
  while (curveItems_.size() > legend.size()) {
    delete curveItems_.back();
    curveItems_.pop_back();
  }
  // Replaced only after the items match it, so the legend and curveItems_ keep the same order.
  view_.Legend = std::move(legend);
  FitLegend(legend_->width());
  Redraw();
}

void TPlotForm::PlotPageClick() {
  try {
    // Margins are stored either in thousandths of an inch or in hundredths of a millimetre.
    const bool inches = pageSetup_.InThousandthsOfInches();
    const QPageLayout::Unit unit = inches ? QPageLayout::Inch : QPageLayout::Millimeter;
    const qreal perUnit = inches ? 1000.0 : 100.0;
    QPrinter printer(QPrinter::HighResolution);
    if (pageLayout_) printer.setPageLayout(*pageLayout_);
    // The dialog opens with this window's margins.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(unit);
    const TPageMargins margins = pageSetup_.Margins();
    // For example, 1000 thousandths becomes 1.0 inch.
    layout.setMargins(
        QMarginsF(margins.Left / perUnit, margins.Top / perUnit, margins.Right / perUnit, margins.Bottom / perUnit));
    printer.setPageLayout(layout);
    // Cancelling leaves pageSetup_ and pageLayout_ unchanged.
    if (!platform::ChoosePageSetup(printer, this)) return;
    QPageLayout chosen = printer.pageLayout();
    chosen.setUnits(unit);
    // Converts back to the stored units. For example, 25.4 mm becomes 2540.
    const auto value = [perUnit](qreal length) { return static_cast<int32_t>(std::lround(length * perUnit)); };
    const QMarginsF m = chosen.margins();
    pageSetup_.SetMargins({value(m.left()), value(m.top()), value(m.right()), value(m.bottom())});
    const QSizeF paper = chosen.fullRect().size();
    pageSetup_.SetPaper(value(paper.width()), value(paper.height()));
    // Printing later starts from this paper and orientation.
    pageLayout_ = chosen;
  } catch (const std::exception& error) {
    // Any failure during the dialog is reported through the prompt, not propagated.
    platform::Prompt().Plain(Format("Error in %s\r%s", "TPageSetupDialog.Execute", error.what()));
  }
}

void TPlotForm::PlotPrintClick() {
  if (!view_.Graph) return;
  QPrinter printer(QPrinter::HighResolution);
  if (pageLayout_) printer.setPageLayout(*pageLayout_);
  printer.setDocName(platform::FromAnsi(view_.Graph->Caption));
  if (!platform::ChoosePrinter(printer, this)) return;
  PrintPlot(printer, view_, pageSetup_.Margins());
}

void TPlotForm::PlotSaveClick() {
  // The bitmap uses the screen DPI that the current layout was made with.
  if (view_.Graph) SaveBitmapAs(this, view_, state_.DpiX, state_.DpiY);
}

void TPlotForm::Redraw() {
  // A null pixmap makes the next paintEvent draw the graph again.
  picture_ = QPixmap();
  update();
}

QRect TPlotForm::BandRect() const {
  // Empty while no drag is in progress or while the band has no size.
  if (!rubberBanding_ || band_ == bandStart_) return {};
  // normalized handles drags in any direction. The extra pixel on the right and bottom covers the
  // outline's last pixels. For example, a drag from (10,10) to (5,20) gives 6 x 11 pixels.
  return QRect(PointOf(bandStart_), PointOf(band_)).normalized().adjusted(0, 0, 1, 1);
}

void TPlotForm::paintEvent(QPaintEvent*) {
  if (!view_.Graph) return;
  platform::GuardedCall([&] {
    const qreal ratio = devicePixelRatioF();
    // The picture is also rebuilt when the size or device pixel ratio changes.
    if (picture_.isNull() || picture_.size() != size() * ratio) {
      // Kept only once drawn whole: a drawing that raised is tried again.
      QPixmap picture(size() * ratio);
      picture.setDevicePixelRatio(ratio);
      QPainter graph(&picture);
      DrawPlot(graph, view_, state_);
      // The painter must end before its pixmap is moved.
      graph.end();
      picture_ = std::move(picture);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    // A zero-size band is not drawn.
    if (!rubberBanding_ || band_ == bandStart_) return;
    // Inverted pixels show on whatever lies below.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(PointOf(bandStart_), PointOf(band_)).normalized());
  });
}

void TPlotForm::resizeEvent(QResizeEvent*) {
  // False keeps the legend box's place and only clamps it inside.
  platform::GuardedCall([this] { FormResize(false); });
}

void TPlotForm::closeEvent(QCloseEvent* event) {
  // The window is freed later; from now on it is no longer the graph's.
  Detach();
  event->accept();
}

void TPlotForm::mousePressEvent(QMouseEvent* event) {
  if (!view_.Graph) return;
  const TDevicePoint at = DeviceOf(*event);
  const TDeviceRect& plot = state_.Plot;
  // Edges are inclusive; presses outside the plot rectangle do nothing.
  if (at.X < plot.Left || at.X > plot.Right || at.Y < plot.Top || at.Y > plot.Bottom) return;
  // Three panes keep their full ranges.
  if (view_.Graph->ShowThree) return;
  if (event->button() == Qt::LeftButton) {
    rubberBanding_ = true;
    // The anchor and the moving corner start together, so nothing shows until the mouse moves.
    bandStart_ = band_ = at;
  } else if (event->button() == Qt::RightButton) {
    // ZoomOut gets the current range, the full range and the clicked point in data units.
    view_.Ranges[0] = ZoomOut(view_.Ranges[0], view_.Full, ToData(at, plot, view_.Ranges[0], view_.Graph->XOnTop));
    Redraw();
  }
}

void TPlotForm::mouseMoveEvent(QMouseEvent* event) {
  if (!view_.Graph) return;
  // Clamped so that the band and the position readout stay within the plot.
  const TDevicePoint at = ClampInto(DeviceOf(*event), state_.Plot);
  if (rubberBanding_) {
    // The old rectangle and the new one, over the kept picture.
    const QRect before = BandRect();
    band_ = at;
    // Repaints only where the old and new rectangles lie; the kept pixmap covers the rest.
    update(before.united(BandRect()));
  }
  const TGraphPlot& graph = *view_.Graph;
  // With three panes, the point is mapped through its pane's range.
  const TFloatPoint position = graph.ShowThree ? PaneToData(at, state_, view_.Ranges, graph.XOnTop)
                                               : ToData(at, state_.Plot, view_.Ranges[0], graph.XOnTop);
  setWindowTitle(platform::FromAnsi(PositionCaption(graph.Caption, position)));
}

void TPlotForm::mouseReleaseEvent(QMouseEvent* event) {
  if (!rubberBanding_ || !view_.Graph) return;
  // Must come before the flag is cleared, because BandRect is empty once rubberBanding_ is false.
  update(BandRect());  // the rectangle goes
  rubberBanding_ = false;
  const TDevicePoint released = DeviceOf(*event);
  // The unclamped release is compared: the same column or row means a band with no width or
  // height, so no zoom.
  if (released.X == bandStart_.X || released.Y == bandStart_.Y) return;
  const TDevicePoint at = ClampInto(released, state_.Plot);
  const bool xOnTop = view_.Graph->XOnTop;
  // Both corners are converted with the current range before it is replaced.
  view_.Ranges[0] = ZoomToBand(ToData(bandStart_, state_.Plot, view_.Ranges[0], xOnTop),
                               ToData(at, state_.Plot, view_.Ranges[0], xOnTop), view_.Full);
  Redraw();
}
