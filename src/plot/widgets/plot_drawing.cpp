/*
 * Paints one graph view into a QPainter. The order is a white area, the titles, the tick grid of
 * every pane, the curves clipped to their pane, then the off-screen legend box and the soil
 * column, with the frames last. PlotPainter holds what a single draw shares: the scaled font
 * height, the curve pen width, a text helper bound to the painter, and a trace and vectors reused
 * between panes and curves. Finish leaves a one-pixel black pen, no brush and the area clip,
 * whether the drawing is complete or stopped early.
 */
#include "plot/widgets/plot_drawing.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "plot/curve_style.h"
#include "plot/graph_plot.h"
#include "plot/graph_units.h"
#include "plot/plot_layout.h"
#include "plot/plot_mapping.h"
#include "plot/plot_ticks.h"
#include "plot/plot_view.h"
#include "plot/widgets/legend_box.h"
#include "plot/widgets/plot_text.h"
#include "plot/widgets/soil_drawing.h"

namespace {

// One major interval per this many font heights: the plot rectangle, a pane.
constexpr int32_t kPlotTickRoom = 6;
constexpr int32_t kPaneTickRoom = 4;

QColor ColorOf(const TRgb& rgb) { return QColor(rgb.Red, rgb.Green, rgb.Blue); }
QPoint PointOf(const TDevicePoint& point) { return {point.X, point.Y}; }

// An axis title with its expanded units, when it has a units code.
std::string AxisTitle(const std::string& caption, const std::string& units, int32_t system) {
  // An empty units code leaves the caption as it is; otherwise the expanded units follow in
  // parentheses.
  return units.empty() ? caption : caption + " (" + ExpandGraphUnits(units, system) + ")";
}

class PlotPainter {
 public:
  // The pen width depends on the device's DpiX and the graph's line width, so it varies between
  // screen and printer.
  PlotPainter(QPainter& painter, const TPlotView& view, const TDrawState& state)
      : painter_(painter),
        view_(view),
        graph_(*view.Graph),
        state_(state),
        scaledFontHeight_(ScaledFontHeight(state.FontHeight, graph_.SizeFont)),
        penWidth_(CurvePenWidth(state.DpiX, graph_.WidthLine)),
        text_(painter, state.FontHeight) {}

  void Draw() {
    // Aliased drawing keeps the one-pixel ticks, dots and frames on whole pixels.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setClipRect(AreaRect(state_.Area));
    painter_.fillRect(AreaRect(state_.Area), Qt::white);
    painter_.setPen(QPen(Qt::black, penWidth_));
    painter_.setBrush(Qt::white);
    const TDeviceRect& area = state_.Area;
    // Less than an inch either way: nothing but the white area.
    if (area.Width() < state_.DpiX || area.Height() < state_.DpiY) return Finish();
    if (graph_.ShowThree)
      DrawPaneTitles();
    else
      DrawTitles();
    // CalcTicks may find no ticks for a target; that pane then gets no grid.
    for (int32_t pane = 0; pane < PaneCount(); ++pane) {
      const TDeviceRect& target = Target(pane);
      if (target.IsEmpty()) continue;
      const TPlotRanges& ranges = view_.Ranges[static_cast<size_t>(pane)];
      if (std::optional<TTickRecord> ticks =
              CalcTicks(target, ranges, scaledFontHeight_, graph_.ShowThree ? kPaneTickRoom : kPlotTickRoom))
        DrawGrid(target, ranges, *ticks);
    }
    // Curves are drawn after every grid, so the grid dots lie under them.
    for (int32_t pane = 0; pane < PaneCount(); ++pane) DrawPaneCurves(pane);
    // The framed legend is drawn only for off-screen output.
    if (state_.OffScreen) DrawLegendBox(painter_, text_, graph_, view_.Legend, state_, penWidth_);
    // The soil column is mapped with the first pane's ranges.
    if (graph_.ShowLayers && !state_.Soil.IsEmpty())
      DrawSoilColumn(painter_, text_, graph_, state_, view_.Ranges[0], penWidth_);
    // Frames go last, so they cover the curve ends at the target edges.
    DrawFrames();
    Finish();
  }

 private:
  int32_t PaneCount() const { return graph_.ShowThree ? 3 : 1; }
  const TDeviceRect& Target(int32_t pane) const {
    return graph_.ShowThree ? state_.Panes[static_cast<size_t>(pane)] : state_.Plot;
  }

  void Finish() {
    painter_.setPen(QPen(Qt::black, 1));
    painter_.setBrush(Qt::NoBrush);
    painter_.setClipRect(AreaRect(state_.Area));
  }

  void DrawTitles() {
    const TDeviceRect& area = state_.Area;
    const bool titled = !graph_.Title.empty();
    text_.SelectScaledFont(0, kWeightBold, graph_.SizeFont);
    const std::string xTitle = AxisTitle(graph_.XCaption, graph_.XUnits, graph_.Units());
    const QSize x = text_.TextExtent(xTitle);
    int y = 0;
    // The X title moves off the edge by one and an eighth font heights when the graph title is on
    // the same edge: 18 pixels for a 16-pixel font.
    if (graph_.XOnTop)
      y = area.Top + (graph_.TitleOnTop && titled ? scaledFontHeight_ / 8 + scaledFontHeight_ : 0);
    else
      y = area.Bottom - x.height() - (!graph_.TitleOnTop && titled ? scaledFontHeight_ / 8 + scaledFontHeight_ : 0);
    text_.TextOut((std::abs(area.Right + area.Left) - x.width()) / 2, y, xTitle);
    DrawGraphTitle();
    text_.SelectScaledFont(kEscapementUp, kWeightBold, graph_.SizeFont);
    const std::string yTitle = AxisTitle(graph_.YCaption, graph_.YUnits, graph_.Units());
    // Adding half the text's width to the middle row places a title running upward from its origin
    // so that it is centred vertically on the area.
    text_.TextOut(area.Left, (area.Bottom + area.Top + text_.TextExtent(yTitle).width()) / 2, yTitle);
  }

  // In the bold font across, selected by the caller.
  void DrawGraphTitle() {
    if (graph_.Title.empty()) return;
    const TDeviceRect& area = state_.Area;
    const QSize extent = text_.TextExtent(graph_.Title);
    // The graph title stands against the area's top or bottom edge.
    text_.TextOut((area.Right + area.Left - extent.width()) / 2,
                  graph_.TitleOnTop ? area.Top : area.Bottom - extent.height(), graph_.Title);
  }

  void DrawPaneTitles() {
    const TDeviceRect& area = state_.Area;
    const bool titled = !graph_.Title.empty();
    text_.SelectScaledFont(0, kWeightBold, graph_.SizeFont);
    DrawGraphTitle();
    const std::string xTitles[3] = {AxisTitle(graph_.XCaption, graph_.XUnits, graph_.Units()),
                                    AxisTitle(graph_.XCaption2, graph_.XUnits2, graph_.Units()),
                                    AxisTitle(graph_.XCaption3, graph_.XUnits3, graph_.Units())};
    int y = 0;
    if (graph_.XOnTop)
      y = area.Top + state_.DpiY / 16 + (graph_.TitleOnTop && titled ? state_.DpiY / 4 : 0);
    else
      y = area.Bottom - state_.DpiY / 16 - text_.TextExtent(xTitles[0]).height() -
          (!graph_.TitleOnTop && titled ? state_.DpiY / 4 : 0);
    for (size_t pane = 0; pane < 3; ++pane) {
      const TDeviceRect& target = state_.Panes[pane];
      text_.TextOut((std::abs(target.Left + target.Right) - text_.TextExtent(xTitles[pane]).width()) / 2, y,
                    xTitles[pane]);
    }
    text_.SelectScaledFont(kEscapementUp, kWeightBold, graph_.SizeFont);
    const std::string yTitles[3] = {AxisTitle(graph_.YCaption, graph_.YUnits, graph_.Units()),
                                    AxisTitle(graph_.YCaption2, graph_.YUnits2, graph_.Units()),
                                    AxisTitle(graph_.YCaption3, graph_.YUnits3, graph_.Units())};
    // For a bitmap, the Y titles are centred on the plot rectangle; otherwise on the whole area.
    const TDeviceRect& span = state_.ToBitmap ? state_.Plot : area;
    for (size_t pane = 0; pane < 3; ++pane) {
      const int cx = text_.TextExtent(yTitles[pane]).width();
      // Each Y title stands an eighth of an inch plus two font heights left of its pane.
      text_.TextOut(state_.Panes[pane].Left - state_.DpiX / 8 - 2 * scaledFontHeight_,
                    (span.Top + span.Bottom + cx) / 2, yTitles[pane]);
    }
  }

  // Ticks, dotted grid lines and labels; every line is one pixel wide.
  void DrawGrid(const TDeviceRect& target, const TPlotRanges& ranges, const TTickRecord& ticks) {
    const QColor black(Qt::black);
    const int32_t mark = state_.DpiY / 16;
    const bool top = graph_.XOnTop;
    // The grid lines of this target are collected and drawn in one batch by DrawDottedLines.
    gridLines_.clear();
    painter_.setPen(QPen(Qt::black, 1));
    // When the first and last X tick indexes are equal, no X tick, label or grid line is drawn.
    if (ticks.LastX != ticks.FirstX) {
      text_.SelectScaledFont(0, kWeightNormal, graph_.SizeFont);
      for (int32_t k = ticks.FirstX; k <= ticks.LastX; ++k) {
        // A tick's value is its index times the step; for example index 3 with step 0.5 gives 1.5.
        const long double value = k * ticks.StepX;
        const int32_t u = ToScreen({value, ranges.YMin}, target, ranges, top).X;
        // Ticks that map outside the target's inclusive edges are skipped.
        if (u < target.Left || u > target.Right) continue;
        // Only major ticks get a grid line and a label; minor ones get just the edge mark.
        if (IsMajorTick(k)) {
          gridLines_.emplace_back(u, top ? target.Top : target.Bottom, u, top ? target.Bottom : target.Top);
          const std::string label = TickLabel(value);
          const QSize extent = text_.TextExtent(label);
          // Labels go above the target with a gap of a thirty-second of an inch when X is on top,
          // otherwise below it with a gap of a sixteenth.
          text_.TextOut(u - extent.width() / 2,
                        top ? target.Top - extent.height() - state_.DpiY / 32 : target.Bottom + state_.DpiY / 16,
                        label);
        }
        // A mark into the target from the X axis's edge.
        painter_.fillRect(QRect(u, top ? target.Top : target.Bottom - mark + 1, 1, mark), black);
      }
    }
    if (ticks.LastY != ticks.FirstY) {
      const int32_t across = state_.DpiX / 16;
      text_.SelectScaledFont(kEscapementUp, kWeightNormal, graph_.SizeFont);
      for (int32_t k = ticks.FirstY; k <= ticks.LastY; ++k) {
        const long double value = k * ticks.StepY;
        const int32_t v = ToScreen({ranges.XMin, value}, target, ranges, top).Y;
        if (v < target.Top || v > target.Bottom) continue;
        if (IsMajorTick(k)) {
          gridLines_.emplace_back(target.Left, v, target.Right, v);
          const std::string label = TickLabel(value);
          const QSize extent = text_.TextExtent(label);
          // The upward label ends a thirty-second of an inch left of the target. The half width
          // added to v centres it on the tick.
          text_.TextOut(target.Left - extent.height() - state_.DpiX / 32, v + extent.width() / 2, label);
        }
        // The Y marks run a sixteenth of an inch into the target from its left edge.
        painter_.fillRect(QRect(target.Left, v, across, 1), black);
      }
    }
    DrawDottedLines();
    // Restores the curve pen width for the stages that follow.
    painter_.setPen(QPen(Qt::black, penWidth_));
  }

  // The grid's dotted lines. A raster device gets the dots of a dotted
  // one-pixel pen (every third pixel from each line's start) in one batch
  // of points, which spares its dash arithmetic per pixel; elsewhere (the
  // printer) the lines are drawn dotted.
  void DrawDottedLines() {
    // Printers and other non-raster engines draw the lines with a real dotted pen.
    if (painter_.paintEngine()->type() != QPaintEngine::Raster) {
      painter_.setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter_.drawLines(gridLines_.data(), static_cast<int>(gridLines_.size()));
      return;
    }
    dots_.clear();
    for (const QLine& line : gridLines_) {
      // Every grid line is horizontal or vertical, so the step is a unit move along one axis.
      const QPoint step((line.dx() > 0) - (line.dx() < 0), (line.dy() > 0) - (line.dy() < 0));
      const int length = std::max(std::abs(line.dx()), std::abs(line.dy()));
      // A line of length 10 gets dots at offsets 0, 3, 6 and 9. The end point is dotted only when
      // the length is a multiple of 3.
      for (int i = 0; i <= length; i += 3) dots_.push_back(line.p1() + step * i);
    }
    painter_.setPen(QPen(Qt::black, 1));
    painter_.drawPoints(dots_.data(), static_cast<int>(dots_.size()));
  }

  void DrawPaneCurves(int32_t pane) {
    const TDeviceRect& target = Target(pane);
    if (target.IsEmpty()) return;
    const TPlotRanges& ranges = view_.Ranges[static_cast<size_t>(pane)];
    // The clip keeps each curve inside its own pane.
    painter_.setClipRect(AreaRect(target));
    for (const TPaneCurve& curve : PaneCurves(graph_, pane)) {
      // TraceCurve refills the reused trace_ with this curve's path and marker points.
      TraceCurve(*curve.Line, curve.LastPoint, target, ranges, graph_.XOnTop, graph_.Markers, trace_);
      const QColor color = ColorOf(CurveColor(curve.Color));
      const QPen pen(color, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      painter_.setPen(pen);
      painter_.setBrush(color);
      path_.clear();
      for (const TDevicePoint& point : trace_.Path) path_.push_back(PointOf(point));
      painter_.drawPolyline(path_.data(), static_cast<int>(path_.size()));
      DrawMarkers(curve.Marker, pen);
    }
    painter_.setPen(QPen(Qt::black, penWidth_));
    painter_.setBrush(Qt::white);
    painter_.setClipRect(AreaRect(state_.Area));
  }

  // Outlines about each marker point of the trace, with the curve's pen.
  // On a raster device each is stamped from a picture of one, drawn once
  // by the same rasteriser; elsewhere (the printer) each is drawn.
  void DrawMarkers(int32_t kind, const QPen& pen) {
    if (trace_.Markers.empty()) return;
    const std::vector<TDevicePoint> corners = MarkerCorners(kind, state_.DpiX, state_.DpiY);
    if (painter_.paintEngine()->type() == QPaintEngine::Raster) {
      int32_t reach = 0;
      // r leaves room for the pen's width around the farthest corner. For a reach of 4 and a pen
      // of 2, r is 7 and the stamp is 15 by 15 pixels.
      for (const TDevicePoint& corner : corners) reach = std::max({reach, std::abs(corner.X), std::abs(corner.Y)});
      const int32_t r = reach + pen.width() + 1;
      QImage stamp(2 * r + 1, 2 * r + 1, QImage::Format_ARGB32_Premultiplied);
      stamp.fill(Qt::transparent);
      QPainter outline(&stamp);
      outline.setPen(pen);
      // The corners are joined in order, with no closing segment back to the first.
      for (size_t i = 1; i < corners.size(); ++i)
        outline.drawLine(QPoint(r, r) + PointOf(corners[i - 1]), QPoint(r, r) + PointOf(corners[i]));
      outline.end();
      // The stamp's centre pixel (r, r) is placed on each marker point.
      for (const TDevicePoint& at : trace_.Markers) painter_.drawImage(at.X - r, at.Y - r, stamp);
      return;
    }
    // Off raster, every marker's segments go out in a single drawLines call.
    segments_.clear();
    for (const TDevicePoint& at : trace_.Markers) {
      const QPoint centre = PointOf(at);
      for (size_t i = 1; i < corners.size(); ++i)
        segments_.emplace_back(centre + PointOf(corners[i - 1]), centre + PointOf(corners[i]));
    }
    painter_.drawLines(segments_.data(), static_cast<int>(segments_.size()));
  }

  void DrawFrames() {
    painter_.setPen(QPen(Qt::black, 1));
    painter_.setBrush(Qt::NoBrush);
    for (int32_t pane = 0; pane < PaneCount(); ++pane) {
      const TDeviceRect& target = Target(pane);
      // The target's edges are inclusive, as DrawGrid's range checks treat them, so the frame
      // rectangle reaches one past Right and Bottom.
      if (!target.IsEmpty())
        painter_.drawRect(OutlineRect({target.Left, target.Top, target.Right + 1, target.Bottom + 1}));
    }
  }

  QPainter& painter_;
  const TPlotView& view_;
  const TGraphPlot& graph_;
  const TDrawState& state_;
  const int32_t scaledFontHeight_;
  const int32_t penWidth_;
  // Bound to painter_ and the state's font height for every title and label.
  TPlotText text_;
  TCurveTrace trace_;
  // Reused from pane to pane and curve to curve.
  std::vector<QLine> gridLines_;
  std::vector<QPoint> dots_;
  std::vector<QPoint> path_;
  std::vector<QLine> segments_;
};

}  // namespace

// Draws the view through a PlotPainter made for this call alone.
void DrawPlot(QPainter& painter, const TPlotView& view, const TDrawState& state) {
  PlotPainter(painter, view, state).Draw();
}
