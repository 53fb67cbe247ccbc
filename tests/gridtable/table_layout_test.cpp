#include "gridtable/table_layout.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace {

// Four data columns of 80 px, 15 rows of 20 px, buttons needing 300 px.
TGridMetrics Sample() {
  TGridMetrics m;
  m.fixedWidth = 32;
  m.columnWidths = {80, 80, 80, 80};
  m.headerHeight = 40;
  m.rowHeight = 20;
  m.dataRows = 15;
  m.gridFrameWidth = 4;
  m.gridFrameHeight = 4;
  m.scrollBarWidth = 16;
  m.scrollBarHeight = 16;
  m.frameWidth = 20;
  m.frameHeight = 60;
  m.minWidth = 300;
  return m;
}

TEST(TableLayout, WindowSizeFollowsTheView) {
  const TGridMetrics m = Sample();
  const TGridSize all = WindowSizeFor(m, {0, 0, 4, 15});
  EXPECT_EQ(all.width, 20 + 4 + 32 + 320);
  EXPECT_EQ(all.height, 60 + 4 + 40 + 300);
  const TGridSize some = WindowSizeFor(m, {1, 2, 2, 10});
  EXPECT_EQ(some.width, 300);  // the buttons' minimum
  EXPECT_EQ(some.height, 60 + 4 + 40 + 200 + 16);
  const TGridSize rowsOnly = WindowSizeFor(m, {0, 0, 4, 10});
  EXPECT_EQ(rowsOnly.width, all.width + 16);
}

TEST(TableLayout, EverythingFitsChoosesAllColumnsAndRows) {
  const TGridMetrics m = Sample();
  const TLayoutChoice choice = ChooseLayout(m, {0, 0, 4, 10}, TDragKind::Both, {2000, 2000});
  EXPECT_EQ(choice.view.colCount, 4);
  EXPECT_EQ(choice.view.rowCount, 15);
  EXPECT_EQ(choice.view.firstRow, 0);
}

TEST(TableLayout, DraggingOneEdgeKeepsTheOtherDirection) {
  const TGridMetrics m = Sample();
  const TGridView current{1, 3, 2, 7};
  for (int width : {200, 330, 420, 500, 700}) {
    const TLayoutChoice choice = ChooseLayout(m, current, TDragKind::WidthOnly, {width, 60 + 4 + 40 + 140 + 16});
    if (choice.view.rowCount != 15) {
      EXPECT_EQ(choice.view.rowCount, 7) << width;
      EXPECT_EQ(choice.view.firstRow, 3) << width;
    }
  }
  for (int height : {150, 250, 330, 500}) {
    const TLayoutChoice choice = ChooseLayout(m, current, TDragKind::HeightOnly, {300, height});
    if (choice.view.colCount != 4) {
      EXPECT_EQ(choice.view.colCount, 2) << height;
      EXPECT_EQ(choice.view.firstCol, 1) << height;
    }
  }
}

TEST(TableLayout, FreeDragTakesWholeRowsAndColumnsThatFit) {
  const TGridMetrics m = Sample();
  // Room for 5 rows: 60 + 4 + 40 + 16 + 5 * 20 = 220; a sixth would need 240.
  const TLayoutChoice some = MeasureLayout(m, {0, 13, 4, 10}, TDragKind::Both, {420, 235}, 3);
  EXPECT_EQ(some.view.rowCount, 5);
  EXPECT_EQ(some.view.firstRow, 10);  // moved up so the rows exist
  EXPECT_EQ(some.size.height, 220);
  // Columns are added to the right, then to the left, until the buttons fit.
  const TLayoutChoice narrow = MeasureLayout(m, {2, 0, 4, 15}, TDragKind::Both, {200, 235}, 1);
  EXPECT_EQ(narrow.view.firstCol, 0);
  EXPECT_EQ(narrow.view.colCount, 4);
  EXPECT_EQ(narrow.size.width, 376);
  TGridMetrics small = m;
  small.minWidth = 100;
  const TLayoutChoice two = MeasureLayout(small, {1, 0, 4, 15}, TDragKind::Both, {250, 235}, 1);
  EXPECT_EQ(two.view.firstCol, 1);
  EXPECT_EQ(two.view.colCount, 2);
  EXPECT_EQ(two.size.width, 216);
  const TLayoutChoice chosen = ChooseLayout(m, {0, 0, 4, 15}, TDragKind::Both, {412, 235});
  EXPECT_EQ(chosen.view.colCount, 4);
  EXPECT_LT(chosen.view.rowCount, 15);
  EXPECT_EQ(chosen.size.height, MeasureLayout(m, {0, 0, 4, 15}, TDragKind::Both, {412, 235}, 2).size.height);
}

TEST(TableLayout, ANewWindowKeepsToTheRoomItHas) {
  const TGridMetrics m = Sample();
  struct Case {
    TGridView view;
    TGridSize room;
    int cols;
    int rows;
  };
  // Ten of fifteen rows shown: 392 x 304; all fifteen: 376 x 404.
  const Case cases[] = {
      {{0, 0, 4, 10}, {2000, 2000}, 4, 10},  // fits as it is
      {{0, 0, 4, 10}, {392, 304}, 4, 10},    // exactly
      {{0, 0, 4, 10}, {391, 2000}, 3, 10},   // a column less
      {{0, 0, 4, 10}, {2000, 303}, 4, 9},    // a row less
      {{0, 0, 4, 10}, {312, 320}, 3, 10},    // the horizontal scroll bar still fits
      {{0, 0, 4, 10}, {312, 319}, 3, 9},     // it does not: a row goes too
      {{0, 0, 4, 15}, {390, 380}, 3, 13},    // the vertical scroll bar takes a column
      {{0, 0, 4, 10}, {100, 100}, 1, 1},     // never less than one of each
  };
  for (const Case& c : cases) {
    const TGridView fitted = FitView(m, c.view, c.room);
    EXPECT_EQ(fitted.colCount, c.cols) << c.room.width << " x " << c.room.height;
    EXPECT_EQ(fitted.rowCount, c.rows) << c.room.width << " x " << c.room.height;
    EXPECT_EQ(fitted.firstCol, 0);
    EXPECT_EQ(fitted.firstRow, 0);
  }
}

TEST(TableLayout, NoDataColumnIsRefused) {
  TGridMetrics m = Sample();
  m.columnWidths.clear();
  EXPECT_THROW(ChooseLayout(m, {}, TDragKind::Both, {100, 100}), Exception);
}

}  // namespace
