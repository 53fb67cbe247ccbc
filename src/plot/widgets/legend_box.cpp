/*
 * Gathers the legend entries whose tag names a drawn curve and sizes a white box to the widest
 * name and the entry count. The box is anchored at the plot's lower right corner. Each entry is
 * drawn as its marker outline in black and its name in the colour of its legend position.
 */
#include "plot/widgets/legend_box.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <string>

#include "plot/curve_style.h"
#include "plot/graph_plot.h"
#include "plot/plot_layout.h"
#include "plot/plot_view.h"
#include "plot/widgets/plot_text.h"

namespace {

// A legend entry whose curve is drawn, with its legend position.
struct TBoxEntry {
  const TLegendEntry* Entry = nullptr;
  int32_t Position = 0;
};

}  // namespace

void DrawLegendBox(QPainter& painter, TPlotText& text, const TGraphPlot& graph, const std::vector<TLegendEntry>& legend,
                   const TDrawState& state, int penWidth) {
  std::vector<TBoxEntry> entries;
  // Tags outside the graph's lines are skipped. The index k is kept so that the colour follows the
  // legend order, not the order of the drawn entries.
  for (size_t k = 0; k < legend.size(); ++k) {
    const int32_t tag = legend[k].Tag;
    if (tag >= 0 && tag < graph.LineCount() && graph.Lines(tag).Drawn)
      entries.push_back({&legend[k], static_cast<int32_t>(k)});
  }
  text.SelectScaledFont(0, kWeightNormal, graph.SizeFont);
  int maxWidth = 0;
  for (const TBoxEntry& entry : entries) maxWidth = std::max(maxWidth, text.TextExtent(entry.Entry->Name).width());
  // The height of an empty string gives the height of one line in the selected font.
  const int cy = text.TextExtent(std::string()).height();
  const int step = state.DpiY / 32 + cy;
  const TDeviceRect& plot = state.Plot;
  // The left margin, the marker and the gap before the name each take a sixteenth of an inch. At
  // 96 dpi the marker sits 6 pixels in, the names start 12 pixels in, and 6 pixels are left right
  // of the widest name.
  const int left = plot.Right - maxWidth - 3 * state.DpiX / 16;
  // With no drawn entry, the box is only a thirty-second of an inch tall.
  const int top = plot.Bottom - step * static_cast<int>(entries.size()) - state.DpiY / 32;
  const QPen black(Qt::black, penWidth);
  painter.setPen(black);
  painter.setBrush(Qt::white);
  painter.drawRect(QRect(left, top, plot.Right - left - 1, plot.Bottom - top - 1));

  const int x = left + state.DpiX / 16;
  int y = top + state.DpiY / 32;
  for (const TBoxEntry& entry : entries) {
    // The curve's own marker, as the curves have it.
    QPolygon outline;
    for (const TDevicePoint& corner : MarkerCorners(entry.Entry->Tag, state.DpiX, state.DpiY))
      outline << QPoint(x + corner.X, y + cy / 2 + corner.Y);
    painter.setPen(black);
    painter.drawPolyline(outline);
    const TRgb& color = CurveColor(entry.Position);
    painter.setPen(QColor(color.Red, color.Green, color.Blue));
    text.TextOut(x + state.DpiX / 16, y, entry.Entry->Name);
    y += step;
  }
  // Restores the black pen after the coloured names, as the declaration promises.
  painter.setPen(black);
}
