/*
 * Does the size arithmetic for a table's editing window from TGridMetrics. It gives the grid and
 * window size for a view, shrinks a view to fit a room, and picks which columns and rows to show
 * when the window is dragged. ChooseLayout runs MeasureLayout in four scroll modes and keeps the
 * candidate that adds the least area to the proposed size.
 */
#include "gridtable/table_layout.h"

#include <algorithm>
#include <cstdint>

#include "platform/errors.h"

namespace {

int ColumnCount(const TGridMetrics& metrics) { return static_cast<int>(metrics.columnWidths.size()); }

int Width(const TGridMetrics& metrics, int col) { return metrics.columnWidths[static_cast<std::size_t>(col)]; }

}  // namespace

TGridSize GridSizeFor(const TGridMetrics& metrics, const TGridView& view) {
  TGridSize size;
  size.width = metrics.gridFrameWidth + metrics.fixedWidth;
  // Stops at the last column, even when the view claims more.
  for (int c = view.firstCol; c < view.firstCol + view.colCount && c < ColumnCount(metrics); ++c)
    size.width += Width(metrics, c);
  // A vertical scroll bar takes width when some data rows are hidden, and a horizontal one takes
  // height when some columns are.
  if (view.rowCount < metrics.dataRows) size.width += metrics.scrollBarWidth;
  size.height = metrics.gridFrameHeight + metrics.headerHeight + metrics.rowHeight * view.rowCount;
  if (view.colCount < ColumnCount(metrics)) size.height += metrics.scrollBarHeight;
  return size;
}

TGridSize WindowSizeFor(const TGridMetrics& metrics, const TGridView& view) {
  const TGridSize grid = GridSizeFor(metrics, view);
  return {std::max(metrics.frameWidth + grid.width, metrics.minWidth), metrics.frameHeight + grid.height};
}

// Drops columns while the window is too wide, then rows while it is too high, never going below
// one of each; the result may still overflow the room.
TGridView FitView(const TGridMetrics& metrics, TGridView view, TGridSize room) {
  for (;;) {
    const TGridSize size = WindowSizeFor(metrics, view);
    if (size.width > room.width && view.colCount > 1)
      --view.colCount;
    else if (size.height > room.height && view.rowCount > 1)
      --view.rowCount;
    else
      return view;
  }
}

TLayoutChoice MeasureLayout(const TGridMetrics& metrics, const TGridView& current, TDragKind drag, TGridSize proposed,
                            int mode) {
  const int cols = ColumnCount(metrics);
  if (cols < 1) throw Exception("There must be at least 2 columns in grid");
  // Mode 1 scrolls columns, 2 rows, 3 both and 0 neither. Scrolling rows adds the vertical bar's
  // width, and scrolling columns adds the horizontal bar's height.
  const bool someColumns = mode == 1 || mode == 3;
  const bool someRows = mode == 2 || mode == 3;
  TLayoutChoice choice;
  TGridView& view = choice.view;

  int w = metrics.frameWidth + metrics.gridFrameWidth + metrics.fixedWidth;
  if (someRows) w += metrics.scrollBarWidth;
  if (!someColumns) {
    for (int c = 0; c < cols; ++c) w += Width(metrics, c);
    view.firstCol = 0;
    view.colCount = cols;
  } else if (drag == TDragKind::HeightOnly) {
    // A height-only drag keeps the current columns, clamped to the grid.
    view.firstCol = std::clamp(current.firstCol, 0, cols - 1);
    view.colCount = std::clamp(current.colCount, 1, cols - view.firstCol);
    for (int c = view.firstCol; c < view.firstCol + view.colCount; ++c) w += Width(metrics, c);
  } else {
    view.firstCol = std::clamp(current.firstCol, 0, cols - 1);
    int next = view.firstCol;
    // Columns are added rightward while the width is below minWidth or the next column still fits.
    // With a base of 100, widths of 50 and a proposed width of 260, this takes 150, 200, 250 and
    // stops, since 300 is not below 260.
    do {
      w += Width(metrics, next++);
      ++view.colCount;
    } while (next < cols && (w < metrics.minWidth || w + Width(metrics, next) < proposed.width));
    // Then columns are added leftward by the same rule.
    while (view.firstCol > 0 && (w < metrics.minWidth || w + Width(metrics, view.firstCol - 1) < proposed.width)) {
      --view.firstCol;
      w += Width(metrics, view.firstCol);
      ++view.colCount;
    }
  }
  choice.size.width = std::max(w, metrics.minWidth);

  int h = metrics.frameHeight + metrics.gridFrameHeight + metrics.headerHeight;
  if (someColumns) h += metrics.scrollBarHeight;
  const int rows = metrics.dataRows;
  if (!someRows) {
    h += metrics.rowHeight * rows;
    view.firstRow = 0;
    view.rowCount = rows;
  } else if (drag == TDragKind::WidthOnly) {
    // A width-only drag keeps the current row count.
    view.rowCount = std::clamp(current.rowCount, 0, rows);
    view.firstRow = std::clamp(current.firstRow, 0, rows - view.rowCount);
    h += metrics.rowHeight * view.rowCount;
  } else {
    // At least one row is shown, none for an empty grid, and more are added while the next one
    // still fits below the proposed height.
    view.rowCount = std::min(1, rows);
    h += metrics.rowHeight * view.rowCount;
    while (view.rowCount < rows && h + metrics.rowHeight < proposed.height) {
      h += metrics.rowHeight;
      ++view.rowCount;
    }
    // The first row is clamped so that the shown rows end within the data rows.
    view.firstRow = std::clamp(current.firstRow, 0, rows - view.rowCount);
  }
  choice.size.height = h;
  return choice;
}

TLayoutChoice ChooseLayout(const TGridMetrics& metrics, const TGridView& current, TDragKind drag, TGridSize proposed) {
  TLayoutChoice best;
  std::int64_t bestExcess = 0;
  bool first = true;
  // The strict comparison keeps the earlier mode on ties, so no scrolling wins, then rows only,
  // then columns only.
  for (int mode : {0, 2, 1, 3}) {
    const TLayoutChoice candidate = MeasureLayout(metrics, current, drag, proposed, mode);
    // The area of the box that covers both sizes, less the proposed area: a candidate of 450x280
    // against a proposed 400x300 gives 450*300 - 120000 = 15000. A candidate within the proposed
    // size gives 0.
    const std::int64_t excess = std::int64_t{std::max(candidate.size.width, proposed.width)} *
                                    std::max(candidate.size.height, proposed.height) -
                                std::int64_t{proposed.width} * proposed.height;
    if (first || excess < bestExcess) {
      best = candidate;
      bestExcess = excess;
      first = false;
    }
  }
  return best;
}
