#pragma once
// Sizes of a table editing window and the snap of its size while the user
// drags its frame: the window always shows whole columns and whole rows.
// Pure arithmetic on measures taken from the window, so it is the same for
// arranging the controls and for choosing the layout after a resize.

#include <vector>

struct TGridMetrics {
  int fixedWidth = 0;             // the row-number column
  std::vector<int> columnWidths;  // data columns, left to right
  int headerHeight = 0;           // all header rows together
  int rowHeight = 0;              // one data row
  int dataRows = 0;               // rows of the table
  int gridFrameWidth = 0;         // grid border, left and right together
  int gridFrameHeight = 0;        // grid border, top and bottom together
  int scrollBarWidth = 0;         // a vertical scroll bar
  int scrollBarHeight = 0;        // a horizontal scroll bar
  int frameWidth = 0;             // window width beyond the grid (frame and margins)
  int frameHeight = 0;            // window height beyond the grid (frame, margins, buttons, notes)
  int minWidth = 0;               // narrowest window: the row buttons must fit
};

// Which part of the grid is shown: 0-based first data column and row, and
// how many of each.
struct TGridView {
  int firstCol = 0;
  int firstRow = 0;
  int colCount = 0;
  int rowCount = 0;
};

struct TGridSize {
  int width = 0;
  int height = 0;
};

// The grid control's size for a view, scroll bars included when not
// everything fits.
TGridSize GridSizeFor(const TGridMetrics& metrics, const TGridView& view);
// The window's size for a view.
TGridSize WindowSizeFor(const TGridMetrics& metrics, const TGridView& view);

// The part of view whose window fits into room: columns go from the right,
// then rows from the bottom (scroll bars coming in as they do), never fewer
// than one of each. A view that fits stays as it is.
TGridView FitView(const TGridMetrics& metrics, TGridView view, TGridSize room);

// What the user changed while dragging: only the width, only the height,
// or both.
enum class TDragKind { WidthOnly, HeightOnly, Both };

// One candidate: 0 all columns and rows, 1 some columns, 2 some rows, 3 some
// of both. Raises "There must be at least 2 columns in grid" without a data
// column.
struct TLayoutChoice {
  TGridSize size;
  TGridView view;
};
TLayoutChoice MeasureLayout(const TGridMetrics& metrics, const TGridView& current, TDragKind drag, TGridSize proposed,
                            int mode);

// The candidate that grows the proposed size least (modes in the order 0,
// 2, 1, 3 on a tie).
TLayoutChoice ChooseLayout(const TGridMetrics& metrics, const TGridView& current, TDragKind drag, TGridSize proposed);
