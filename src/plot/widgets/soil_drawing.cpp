/*
 * Draws the soil column of a depth plot. Drawing is clipped to the column's area, and each shape
 * that SoilColumnShapes returns gets an outlined, filled rectangle. A shape with a name then has
 * it centred on a white patch between the shape's label bounds. At the end the pen, brush and clip
 * go back to the plot area's defaults for the drawing that follows.
 */
#include "plot/widgets/soil_drawing.h"

#include <QPainter>

#include "plot/graph_plot.h"
#include "plot/plot_layout.h"
#include "plot/soil_column.h"
#include "plot/widgets/plot_drawing.h"
#include "plot/widgets/plot_text.h"
#include "plot/widgets/soil_patterns.h"

namespace {

const QColor kWallGray(128, 128, 128);

// Qt's hatch styles run without a gap in its enum from HorPattern to DiagCrossPattern.
bool IsHatch(const QBrush& brush) { return brush.style() >= Qt::HorPattern && brush.style() <= Qt::DiagCrossPattern; }

void DrawShape(QPainter& painter, const TSoilShape& shape, bool printer) {
  // An empty rectangle skips only the fill and outline; the caller still draws its name.
  if (shape.Rect.IsEmpty()) return;
  const QRect outline = OutlineRect(shape.Rect);
  // Walls are solid grey; soil uses its pattern code, with printer-sized tiles when printing.
  const QBrush brush = shape.Wall ? QBrush(kWallGray) : SoilPatternBrush(shape.Pattern, printer);
  // Hatch lines lie over white, whatever was drawn there before.
  if (IsHatch(brush)) painter.fillRect(AreaRect(shape.Rect), Qt::white);
  painter.setBrush(brush);
  painter.drawRect(outline);
}

void DrawName(QPainter& painter, TPlotText& text, const TSoilShape& shape, const TDeviceRect& soil) {
  const QSize extent = text.TextExtent(shape.Name);
  // For example, a column from 100 that is 200 wide, with text 60 wide, gives x = 170.
  const int x = soil.Left + (soil.Width() - extent.width()) / 2;
  const int y = shape.LabelTop + (shape.LabelBottom - shape.LabelTop - extent.height()) / 2;
  // The white patch keeps the fill pattern from showing through the name.
  painter.fillRect(QRect(QPoint(x, y), extent), Qt::white);
  text.TextOut(x, y, shape.Name);
}

}  // namespace

void DrawSoilColumn(QPainter& painter, TPlotText& text, const TGraphPlot& graph, const TDrawState& state,
                    const TPlotRanges& plotRanges, int penWidth) {
  painter.setClipRect(AreaRect(state.Soil));
  // The larger printer tiles are used only for paper; bitmaps and the screen use the screen tiles.
  const bool printer = state.OffScreen && !state.ToBitmap;
  text.SelectScaledFont(0, kWeightNormal, 10);
  for (const TSoilShape& shape : SoilColumnShapes(graph, state, plotRanges)) {
    painter.setPen(QPen(Qt::black, penWidth));
    DrawShape(painter, shape, printer);
    if (!shape.Name.empty()) DrawName(painter, text, shape, state.Soil);
  }
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.setClipRect(AreaRect(state.Area));
}
