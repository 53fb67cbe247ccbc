/*
 * GUI tests for the window that edits a grid table inside an MDI area. Each test builds tables,
 * opens them with Show or ShowModal, and drives the grid, its line editor, the drop-down and
 * button controls of enum and table columns, and the row buttons with simulated keys, clicks,
 * focus changes and wheel events. The fixture registers the window factory and installs its area
 * before any table is shown, and clears the area only after the tables are freed and pending
 * events have settled. Rejected entries go to the scripted prompter, whose recorded texts the
 * tests compare. The checks cover commits on each way of leaving a cell, row edits against limits,
 * sub-table windows and window sizing.
 */
#include "gridtable/widgets/table_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "gridtable/column_builder.h"
#include "gridtable/widgets/cell_controls.h"
#include "gridtable/widgets/table_form_factory.h"
#include "gridtable/widgets/table_grid.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/mdi_child.h"
#include "support/gui_steps.h"
#include "support/scripted_prompt.h"

namespace {

using testsupport::Settle;

// The fixture owns the MDI area and every table it creates, so each table lives until the fixture
// is destroyed.
class TableFormTest : public ::testing::Test {
 protected:
  // RegisterTableForms runs before any Show, so shown tables get a TTableForm. The area is sized
  // and shown so that windows get real geometry.
  TableFormTest() {
    RegisterTableForms();
    platform::SetMdiArea(&area);
    area.resize(1200, 900);
    area.show();
  }
  // The tables are freed first, which closes their windows, and queued events run while the area
  // is still installed. The members are then destroyed in reverse order: tables, area, prompter.
  ~TableFormTest() override {
    tables.clear();
    Settle();
    platform::SetMdiArea(nullptr);
  }

  // Callers append the columns afterwards. A maxRows of 0 sets no upper limit.
  TGridTable& NewTable(const std::string& caption, int minRows, int maxRows) {
    tables.push_back(std::make_unique<TGridTable>());
    TGridTable& table = *tables.back();
    table.SetCaption(caption);
    table.SetMinRows(minRows);
    table.SetMaxRows(maxRows);
    return table;
  }

  // Settle lets the queued work from Show run before the window is looked up through TableForm.
  TTableForm& Open(TGridTable& table) {
    table.Show();
    Settle();
    auto* form = dynamic_cast<TTableForm*>(table.TableForm());
    EXPECT_NE(form, nullptr);
    return *form;
  }

  // Types text into the current cell's editor.
  static void Type(TTableForm& form, const QString& text) {
    TTableGrid* grid = form.Grid();
    // Opens an editor on the current cell when none is showing, so the keys always reach an
    // editor.
    if (grid->Editor() == nullptr || grid->Editor()->isHidden()) grid->edit(grid->currentIndex());
    QLineEdit* editor = grid->Editor();
    ASSERT_NE(editor, nullptr);
    // Selecting all makes the typed text replace the cell's text rather than add to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
  }

  static void PressEnter(TTableForm& form) {
    // Enter goes to the editor while it shows, otherwise to the grid itself.
    QWidget* target = form.Grid()->Editor() && !form.Grid()->Editor()->isHidden()
                          ? static_cast<QWidget*>(form.Grid()->Editor())
                          : form.Grid();
    QTest::keyClick(target, Qt::Key_Return);
  }

  static QString Text(TTableForm& form, int row, int col) { return form.Grid()->item(row, col)->text(); }

  // The drop-down box over the k-th shown row of an enum column.
  static QComboBox* Box(TGridTable& table, int col, int k) {
    return dynamic_cast<TQtComboControl*>(table.Columns(col).GetControl(k))->Widget();
  }

  // One notch of the wheel, turned down over widget.
  static void WheelDown(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // A vertical angle delta of -120 is one notch downward. Sending the event directly delivers it
    // to the widget whether or not it has the focus.
    QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(widget, &wheel);
  }

  static QWidget* Focused() { return QApplication::focusWidget(); }

  // Records each message the table code shows; tests read it through shown, Texts and Last.
  testsupport::ScriptedPrompter prompter;
  QMdiArea area;
  std::vector<std::unique_ptr<TGridTable>> tables;
};

TEST_F(TableFormTest, ShowsCaptionHeadersAndComments) {
  TGridTable& table = NewTable("Lateral Spring and Rotation Spring", 1, 20);
  table.SetTopLeft("Point");
  // A carriage return in the comments becomes a line break in the label.
  table.SetComments("first line\rsecond line");
  AppendFloatColumn(table, {"Lateral Spring", "Stiffness"}, "F/L");
  AppendFloatColumn(table, {"Slope"}, "");
  TTableForm& form = Open(table);
  EXPECT_EQ(form.Container()->windowTitle(), QStringLiteral("Lateral Spring and Rotation Spring "));
  EXPECT_NE(qobject_cast<QMdiSubWindow*>(form.Container()), nullptr);
  // Every header is padded to HeaderRows lines, so the one-line Slope caption ends in a newline.
  EXPECT_EQ(form.HeaderRows(), 2);
  EXPECT_EQ(form.Grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Lateral Spring\nStiffness (lbs/in)  "));
  EXPECT_EQ(form.Grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Slope\n"));
  EXPECT_EQ(form.CommentsLabel()->text(), QStringLiteral("first line\nsecond line"));
  EXPECT_FALSE(form.CommentsLabel()->isHidden());
  // The grid starts with MinRows rows, each cell holding zero.
  EXPECT_EQ(form.Grid()->rowCount(), 1);
  EXPECT_EQ(Text(form, 0, 0), QStringLiteral("0"));
}

TEST_F(TableFormTest, ValidEntryIsStoredAndShownEvaluated) {
  TGridTable& table = NewTable("Loads", 3, 0);
  AppendFloatColumn(table, {"Depth"}, "L2");
  AppendIntColumn(table, {"Node"}, 0, 0, 10);
  TTableForm& form = Open(table);
  table.ResetChanged();
  // The entry is evaluated as an expression, so 1+2 is stored as 3.
  Type(form, "1+2");
  PressEnter(form);
  // Cells takes the column first, while the grid's item and Text take the row first.
  EXPECT_EQ(table.Cells(0, 0).AsFloat(), 3.0L);
  EXPECT_EQ(Text(form, 0, 0), QStringLiteral("3"));
  // Enter commits and moves the cursor down one row.
  EXPECT_EQ(form.Grid()->currentRow(), 1);
  EXPECT_TRUE(table.GetChanged());
  EXPECT_TRUE(prompter.shown.empty());

  // Enter in the last row goes to the next column, from the last column to
  // the first data row of the first.
  form.Grid()->setCurrentCell(2, 0);
  PressEnter(form);
  EXPECT_EQ(form.Grid()->currentRow(), 0);
  EXPECT_EQ(form.Grid()->currentColumn(), 1);
  form.Grid()->setCurrentCell(2, 1);
  PressEnter(form);
  EXPECT_EQ(form.Grid()->currentRow(), 0);
  EXPECT_EQ(form.Grid()->currentColumn(), 0);
}

TEST_F(TableFormTest, InvalidEntryIsReportedAndKeepsTheCursorAndTheText) {
  TGridTable& table = NewTable("Nodes", 2, 0);
  AppendIntColumn(table, {"Node"}, 4, 0, 10);
  AppendFloatColumn(table, {"Depth"}, "");
  TTableForm& form = Open(table);
  // 12 is outside the column's range of 0 to 10.
  Type(form, "12");
  form.Grid()->setCurrentCell(1, 1);  // a click elsewhere
  ASSERT_EQ(prompter.Texts(), (std::vector<std::string>{"Entry must be between 0 and 10."}));
  EXPECT_EQ(form.Grid()->currentRow(), 0);
  EXPECT_EQ(form.Grid()->currentColumn(), 0);
  EXPECT_EQ(form.Grid()->CellText(form.Grid()->currentIndex()), QStringLiteral("12"));
  // The rejected entry never reached the table, which keeps its initial value of 4.
  EXPECT_EQ(table.Cells(0, 0).AsInteger(), 4);

  // Closing is refused while the entry stands.
  EXPECT_FALSE(form.Container()->close());
  EXPECT_TRUE(table.IsEditing());
  // The refused close reports the standing error again, making two messages.
  EXPECT_EQ(prompter.shown.size(), 2u);

  // An arithmetic failure is an entry error too.
  Type(form, "1/0");
  PressEnter(form);
  EXPECT_EQ(prompter.Last(), "Floating point division by zero");
  EXPECT_EQ(form.Grid()->currentRow(), 0);

  // Once the entry is valid, closing commits it and the window goes.
  Type(form, "7");
  EXPECT_TRUE(form.Container()->close());
  Settle();
  EXPECT_FALSE(table.IsEditing());
  EXPECT_EQ(table.Cells(0, 0).AsInteger(), 7);
}

TEST_F(TableFormTest, MouseAndFocusLeavingTheCellCommit) {
  TGridTable& table = NewTable("Nodes", 3, 0);
  AppendFloatColumn(table, {"Depth"}, "");
  TTableForm& form = Open(table);
  TTableGrid* grid = form.Grid();
  // The grid has the focus, so the click below is a user move that commits the typed text.
  grid->setFocus();
  Type(form, "2*3");
  const QRect target = grid->visualRect(grid->model()->index(2, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, target.center());
  EXPECT_EQ(grid->currentRow(), 2);
  // The entry 2*3 was committed as 6 when the click moved the cursor to row 2.
  EXPECT_EQ(Text(form, 0, 0), QStringLiteral("6"));

  Type(form, "abc");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
  ASSERT_EQ(prompter.shown.size(), 1u);
  // The rejected text keeps the cursor on row 2, even though the click aimed at row 0.
  EXPECT_EQ(grid->currentRow(), 2);
  EXPECT_EQ(grid->CellText(grid->currentIndex()), QStringLiteral("abc"));

  // The focus leaving the grid for another control of the window commits.
  Type(form, "4");
  form.BtnAdd()->setFocus();
  // Row 2 took the 4 when the focus left for the Add button.
  EXPECT_EQ(table.Cells(0, 2).AsFloat(), 4.0L);
  grid->setFocus();
  Type(form, "x");
  form.BtnAdd()->setFocus();
  EXPECT_EQ(prompter.shown.size(), 2u);
  // After the rejection, the focus is back on the grid or its editor.
  EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(TableFormTest, ModalWindowOpensItsSubTablesModally) {
  TGridTable& curve = NewTable("External p-y Curve", 2, 17);
  curve.SetIdentifier(7021);
  AppendFloatColumn(curve, {"Deflection"}, "L");
  TGridTable& sets = NewTable("Sets of Ext. p-y Curves", 1, 30);
  AppendIntColumn(sets, {"Nodal # "}, 0, -9, 9);
  AppendTableColumn(sets, {"Curve Sets"}, {7021});
  bool sawSub = false;
  // ShowModal blocks, so the checks run from a timer inside its event loop.
  QTimer::singleShot(0, [&] {
    auto* form = dynamic_cast<TTableForm*>(sets.TableForm());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(sets.IsModal());
    TGridTable* sub = sets.Cells(1, 0).AsTable();
    // This timer fires inside the sub-table's own modal loop, which the click below starts, and
    // closes that window.
    QTimer::singleShot(0, [&, sub] {
      sawSub = sub->IsModal();
      sub->TableForm() ? dynamic_cast<TTableForm*>(sub->TableForm())->Container()->close() : false;
    });
    dynamic_cast<TQtButtonControl*>(sets.Columns(1).GetControl(0))->Widget()->click();
    // The click returns only after the inner timer has closed the sub-table window, so the
    // sub-table is no longer editing.
    EXPECT_FALSE(sub->IsEditing());
    // Closing the outer window ends the loop, and ShowModal returns.
    form->Container()->close();
  });
  sets.ShowModal();
  Settle();
  EXPECT_TRUE(sawSub);
  EXPECT_FALSE(sets.IsEditing());
}

TEST_F(TableFormTest, DeactivationCommitsAndReportsARejectedEntry) {
  TGridTable& table = NewTable("Nodes", 1, 0);
  AppendIntColumn(table, {"Node"}, 0, 0, 10);
  TTableForm& form = Open(table);
  Type(form, "5");
  // Deactivation commits the typed value like any other way of leaving the cell.
  form.FormDeactivate();
  EXPECT_EQ(table.Cells(0, 0).AsInteger(), 5);
  Type(form, "2.5");
  // Called through the MdiChild base, it still reaches the form's handling and reports 2.5 as no
  // integer.
  static_cast<platform::MdiChild&>(form).FormDeactivate();
  EXPECT_EQ(prompter.Last(), "Entry must be an integer.");
  EXPECT_EQ(table.Cells(0, 0).AsInteger(), 5);
}

TEST_F(TableFormTest, RowButtonsFollowTheLimitsAndMarkTheTableChanged) {
  TGridTable& table = NewTable("Surcharge Loads", 1, 3);
  AppendIntColumn(table, {"N"}, 0, -99, 99);
  TTableForm& form = Open(table);
  EXPECT_TRUE(form.BtnAdd()->isEnabled());
  // At the minimum row count, Delete is off.
  EXPECT_FALSE(form.BtnDel()->isEnabled());
  table.ResetChanged();
  form.BtnAdd()->click();
  EXPECT_TRUE(table.GetChanged());
  EXPECT_EQ(form.Grid()->rowCount(), 2);
  EXPECT_EQ(form.VisibleRows(), 2);
  // The 2 goes into row 1, so the insertion below shows it shift to row 2.
  table.Cells(0, 1).SetInteger(2);
  form.Grid()->setCurrentCell(0, 0);
  table.ResetChanged();
  form.BtnIns()->click();
  EXPECT_TRUE(table.GetChanged());
  EXPECT_EQ(table.RowCount(), 3);
  // Inserting at row 0 pushed the old rows down one place each.
  EXPECT_EQ(table.Cells(0, 2).AsInteger(), 2);
  // Three rows reach MaxRows, so Add and Insert turn off.
  EXPECT_FALSE(form.BtnAdd()->isEnabled());
  EXPECT_FALSE(form.BtnIns()->isEnabled());
  EXPECT_TRUE(form.BtnDel()->isEnabled());

  form.Grid()->setCurrentCell(2, 0);
  table.ResetChanged();
  form.BtnDel()->click();
  EXPECT_TRUE(table.GetChanged());
  EXPECT_EQ(table.RowCount(), 2);
  // Deleting the last row, which held 2, leaves two zero rows.
  EXPECT_EQ(Text(form, 1, 0), QStringLiteral("0"));

  // More rows than MaxRows (a file read them): adding stays off.
  table.SetRowCount(5);
  EXPECT_EQ(form.Grid()->rowCount(), 5);
  EXPECT_FALSE(form.BtnAdd()->isEnabled());
  EXPECT_TRUE(prompter.shown.empty());
}

// Inserting or deleting wants a current row; without one the window says
// so and the table stays as it is.
TEST_F(TableFormTest, ARowButtonWithoutACurrentRowIsRefused) {
  TGridTable& table = NewTable("Surcharge Loads", 1, 0);
  AppendIntColumn(table, {"N"}, 0, -99, 99);
  table.SetRowCount(2);
  TTableForm& form = Open(table);
  // An invalid index leaves the grid with no current row.
  form.Grid()->setCurrentIndex(QModelIndex());
  table.ResetChanged();
  for (QPushButton* button : {form.BtnIns(), form.BtnDel()}) button->click();
  // Each of the two clicks reports the same message once.
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>(2, "Grid.Row not in valid range"));
  EXPECT_EQ(table.RowCount(), 2);
  EXPECT_FALSE(table.GetChanged());
}

TEST_F(TableFormTest, RowGroupsAndHiddenButtons) {
  TGridTable& grouped = NewTable("Groups", 2, 0);
  // Rows come in groups of two, and the vertical header numbers groups rather than rows.
  grouped.SetRowGroup(2);
  AppendIntColumn(grouped, {"N"}, 0, -99, 99);
  TTableForm& form = Open(grouped);
  EXPECT_EQ(Text(form, 1, 0), QStringLiteral("0"));
  EXPECT_EQ(form.Grid()->verticalHeaderItem(1)->text(), QStringLiteral("1"));
  grouped.Cells(0, 0).SetInteger(9);
  form.Grid()->setCurrentCell(1, 0);
  // Insert with the cursor in group 1 adds a whole group before it, so the 9 from row 0 moves to
  // row 2.
  form.BtnIns()->click();
  EXPECT_EQ(grouped.RowCount(), 4);
  EXPECT_EQ(grouped.Cells(0, 2).AsInteger(), 9);
  EXPECT_EQ(form.Grid()->verticalHeaderItem(3)->text(), QStringLiteral("2"));
  form.Grid()->setCurrentCell(3, 0);
  // Delete removes the whole group holding row 3, which is the one with the 9, leaving zeros.
  form.BtnDel()->click();
  EXPECT_EQ(grouped.RowCount(), 2);
  EXPECT_EQ(grouped.Cells(0, 0).AsInteger(), 0);

  // A fixed row count (min equals max) hides the row buttons entirely.
  TGridTable& fixed = NewTable("Clay", 2, 2);
  AppendFloatColumn(fixed, {"E50"}, "");
  TTableForm& fixedForm = Open(fixed);
  EXPECT_TRUE(fixedForm.BtnAdd()->isHidden());
  EXPECT_TRUE(fixedForm.BtnDel()->isHidden());
}

TEST_F(TableFormTest, ManyRowsScrollAndAddingShowsTheNewRow) {
  TGridTable& table = NewTable("Distributed Loads", 15, 100);
  AppendFloatColumn(table, {"Depth"}, "L2");
  TTableForm& form = Open(table);
  // With 15 rows, at most 10 are shown and the vertical scroll bar stays on.
  EXPECT_EQ(form.VisibleRows(), 10);
  EXPECT_EQ(form.Grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  form.BtnAdd()->click();
  EXPECT_EQ(form.VisibleRows(), 10);
  // Adding makes 16 rows, and the view scrolls so the new last row shows: 16 minus 10 is 6.
  EXPECT_EQ(form.FirstVisibleRow(), 6);

  TGridTable& small = NewTable("Small", 4, 0);
  AppendFloatColumn(small, {"Depth"}, "L2");
  TTableForm& smallForm = Open(small);
  smallForm.BtnAdd()->click();
  // Four rows plus one fit without scrolling, so all five show and no scroll bar appears.
  EXPECT_EQ(smallForm.VisibleRows(), 5);
  EXPECT_EQ(smallForm.Grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(TableFormTest, DropDownSetsTheEnumValue) {
  TGridTable& table = NewTable("Concentrated Loads on Wall", 2, 20);
  AppendEnumColumn(table, {"Constant or Interpolate?"}, {"Use Constant", "Linear Interpolate"});
  AppendFloatColumn(table, {"Lateral Load"}, "F");
  TTableForm& form = Open(table);
  // GetControl(1) is the box on row 1.
  auto* box = dynamic_cast<TQtComboControl*>(table.Columns(0).GetControl(1))->Widget();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isHidden());
  EXPECT_EQ(box->count(), 2);
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(box->maxVisibleItems(), 11);
  table.ResetChanged();
  box->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, so the user's choice is signalled by hand.
  emit box->activated(1);
  // Enum values count from one, so item index 1 stores 2.
  EXPECT_EQ(table.Cells(0, 1).AsInteger(), 2);
  EXPECT_EQ(table.Cells(0, 0).AsInteger(), 1);
  // A value set from outside shows in the box.
  table.Cells(0, 0).SetInteger(2);
  auto* first = dynamic_cast<TQtComboControl*>(table.Columns(0).GetControl(0))->Widget();
  EXPECT_EQ(first->currentIndex(), 1);
  // The grid cursor never enters the drop-down column.
  form.Grid()->setCurrentCell(0, 1);
  form.Grid()->setCurrentCell(0, 0);
  // Setting the cursor on the drop-down column leaves it in column 1.
  EXPECT_EQ(form.Grid()->currentColumn(), 1);
}

TEST_F(TableFormTest, TheWheelChangesADropDownOnlyWhileItHasTheFocus) {
  struct Case {
    bool focused;
    int value;  // of the first row afterwards
    bool gridScrolled;
  };
  // Unfocused, the wheel scrolls the grid and leaves the value at 1; focused, it moves the box to
  // the next item, value 2, and the grid stays put.
  const Case cases[] = {{false, 1, true}, {true, 2, false}};
  for (const Case& c : cases) {
    // Fifteen rows are more than fit in the window, so the grid has room to scroll.
    TGridTable& table = NewTable("Soil Layers", 15, 20);
    AppendEnumColumn(table, {"Soil ", "Type"}, {"Soft Clay", "Sand", "Rock"});
    AppendFloatColumn(table, {"Depth"}, "L2");
    TTableForm& form = Open(table);
    ASSERT_EQ(form.FirstVisibleRow(), 0);
    QComboBox* box = Box(table, 0, 0);
    if (c.focused) box->setFocus();
    WheelDown(box);
    EXPECT_EQ(table.Cells(0, 0).AsInteger(), c.value) << c.focused;
    EXPECT_EQ(form.FirstVisibleRow() > 0, c.gridScrolled) << c.focused;
    EXPECT_EQ(box->hasFocus(), c.focused);
    for (int row = 1; row < table.RowCount(); ++row) EXPECT_EQ(table.Cells(0, row).AsInteger(), 1) << row;
    // Each case hides its window so that the next one opens fresh at the top.
    table.Hide();
    Settle();
  }
}

TEST_F(TableFormTest, TabGoesFromControlToControlAndCommitsTheCellItLeaves) {
  TGridTable& table = NewTable("Concentrated Loads on Wall", 2, 20);
  AppendEnumColumn(table, {"Constant or Interpolate?"}, {"Use Constant", "Linear Interpolate"});
  AppendFloatColumn(table, {"Lateral Load"}, "F");
  TTableForm& form = Open(table);
  TTableGrid* grid = form.Grid();
  grid->setCurrentCell(0, 1);
  grid->setFocus();
  Type(form, "2*4");
  // Tab from the editor commits 2*4 as 8 and moves the focus to row 0's drop-down.
  QTest::keyClick(Focused(), Qt::Key_Tab);
  EXPECT_EQ(table.Cells(1, 0).AsFloat(), 8.0L);
  EXPECT_EQ(Focused(), Box(table, 0, 0));
  EXPECT_EQ(grid->currentColumn(), 1);  // the cursor stays where it was

  // Row by row over the cells, then the row buttons ("Delete" is off at
  // the fewest rows), then round to the grid.
  const std::vector<QWidget*> forward = {Box(table, 0, 1), form.BtnAdd(), form.BtnIns(), grid, Box(table, 0, 0)};
  for (QWidget* next : forward) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_TRUE(next == grid ? grid->isAncestorOf(Focused()) || Focused() == grid : Focused() == next);
  }
  QTest::keyClick(Focused(), Qt::Key_Backtab);
  EXPECT_EQ(Focused(), grid);
  QTest::keyClick(Focused(), Qt::Key_Backtab);
  EXPECT_EQ(Focused(), form.BtnIns());
  // Tabbing over the boxes left row 0's value unchanged.
  EXPECT_EQ(table.Cells(0, 0).AsInteger(), 1);
  EXPECT_TRUE(prompter.shown.empty());

  // A rejected entry is reported and keeps the focus in its cell.
  grid->setFocus();
  Type(form, "abc");
  QTest::keyClick(Focused(), Qt::Key_Tab);
  EXPECT_EQ(prompter.shown.size(), 1u);
  EXPECT_TRUE(grid->isAncestorOf(Focused()) || Focused() == grid);
  EXPECT_EQ(grid->CellText(grid->currentIndex()), QStringLiteral("abc"));
  EXPECT_EQ(table.Cells(1, 0).AsFloat(), 8.0L);
}

// As in a grid that always shows its editor: Right at the end of the text
// and Left at its start (or with the whole text selected) commit the entry
// and move to the next cell on that side that takes typing; elsewhere in
// the text they move the caret.
TEST_F(TableFormTest, LeftAndRightAtTheEndsOfTheTextMoveToTheNeighbouringCell) {
  TGridTable& table = NewTable("Concentrated Loads on Wall", 2, 20);
  AppendFloatColumn(table, {"Depth"}, "L2");
  AppendEnumColumn(table, {"Constant or Interpolate?"}, {"Use Constant", "Linear Interpolate"});
  AppendFloatColumn(table, {"Lateral Load"}, "F");
  AppendFloatColumn(table, {"Moment"}, "F-L");
  TTableForm& form = Open(table);
  TTableGrid* grid = form.Grid();
  // Keys go to whichever widget has the focus at that moment, since the focus moves between the
  // editor and the grid.
  const auto key = [](Qt::Key k) { QTest::keyClick(Focused(), k); };
  // Key by key, each to the control that has the focus then.
  const auto type = [](const char* text) {
    for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(Focused(), *c);
  };
  const auto at = [grid] { return std::pair(grid->currentRow(), grid->currentColumn()); };

  Type(form, "500");
  key(Qt::Key_Right);  // past the drop-down column
  EXPECT_EQ(at(), std::pair(0, 2));
  // Moving with Right committed the 500.
  EXPECT_EQ(table.Cells(0, 0).AsFloat(), 500.0L);
  type("60");
  key(Qt::Key_Right);
  EXPECT_EQ(at(), std::pair(0, 3));
  EXPECT_EQ(table.Cells(2, 0).AsFloat(), 60.0L);
  type("7");
  key(Qt::Key_Right);  // the last column: nothing on that side
  EXPECT_EQ(at(), std::pair(0, 3));

  key(Qt::Key_Left);  // inside the text: the caret moves
  EXPECT_EQ(at(), std::pair(0, 3));
  // Home puts the caret at the start, so the following Left leaves the cell.
  key(Qt::Key_Home);
  key(Qt::Key_Left);
  EXPECT_EQ(at(), std::pair(0, 2));
  EXPECT_EQ(table.Cells(3, 0).AsFloat(), 7.0L);
  grid->Editor()->selectAll();
  // With the whole text selected, Left leaves at once and skips the drop-down column to reach
  // column 0.
  key(Qt::Key_Left);
  EXPECT_EQ(at(), std::pair(0, 0));
  key(Qt::Key_Left);
  // Column 0 has nothing to its left, so the cursor stays.
  EXPECT_EQ(at(), std::pair(0, 0));
  grid->Editor()->selectAll();
  key(Qt::Key_Right);
  EXPECT_EQ(at(), std::pair(0, 2));

  // The grid's own cursor keys step over the drop-downs too.
  grid->DiscardEditor();
  grid->setFocus();
  key(Qt::Key_Left);
  EXPECT_EQ(at(), std::pair(0, 0));
  key(Qt::Key_Right);
  EXPECT_EQ(at(), std::pair(0, 2));

  // A rejected entry keeps the cursor and the text.
  grid->Editor()->selectAll();
  type("abc");
  key(Qt::Key_Right);
  EXPECT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(at(), std::pair(0, 2));
  EXPECT_EQ(grid->CellText(grid->currentIndex()), QStringLiteral("abc"));
  EXPECT_EQ(table.Cells(2, 0).AsFloat(), 60.0L);
}

TEST_F(TableFormTest, ANewWindowOpensInsideTheAreaWithScrollBarsWhereNeeded) {
  // The area is made small, so the wide table cannot show whole.
  area.resize(700, 300);
  Settle();
  TGridTable& wide = NewTable("Distributed Loads", 15, 100);
  for (int i = 0; i < 8; ++i) AppendFloatColumn(wide, {"Lateral distributed line load,"}, "F/L2");
  TGridTable& small = NewTable("Printing Depths", 1, 10);
  AppendFloatColumn(small, {"Depth"}, "L2");
  for (TGridTable* table : {&wide, &small}) {
    TTableForm& form = Open(*table);
    const QRect frame = form.Container()->geometry();
    const QRect room = area.viewport()->rect();
    // Each new window is placed and sized to fit inside the area's viewport.
    EXPECT_TRUE(room.contains(frame)) << table->Caption();
  }
  TTableForm& form = dynamic_cast<TTableForm&>(*wide.TableForm());
  // The wide table shows fewer than its 8 columns and 10 rows, with both scroll bars on.
  EXPECT_LT(form.VisibleCols(), 8);
  EXPECT_LT(form.VisibleRows(), 10);
  EXPECT_EQ(form.Grid()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(form.Grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // Every shown column and row lies inside the grid, whole.
  const QRect cells = form.Grid()->viewport()->rect();
  // The last shown column and row are the first visible index plus the visible count minus one.
  const int lastCol = form.FirstVisibleColumn() + form.VisibleCols() - 1;
  const int lastRow = form.FirstVisibleRow() + form.VisibleRows() - 1;
  EXPECT_TRUE(cells.contains(form.Grid()->visualRect(form.Grid()->model()->index(lastRow, lastCol))));
}

TEST_F(TableFormTest, DropDownColumnsShowTheirLongestItemInFull) {
  TGridTable& table = NewTable("Lateral Spring and Rotation Spring", 2, 20);
  AppendEnumColumn(table, {"Case"},
                   {"Use Constant Values for all Nodes on this Line  ", "Linear Interpolate to End Node of Next Line"});
  AppendFloatColumn(table, {"Slope"}, "");
  Open(table);
  for (int k = 0; k < 2; ++k) {
    QComboBox* box = Box(table, 0, k);
    // Each box is at least as wide as its size hint, so its longest item is not cut.
    EXPECT_GE(box->width(), box->sizeHint().width()) << k;
  }
}

TEST_F(TableFormTest, SubTableButtonOpensItsWindowThatClosesWithItsRow) {
  TGridTable& clay = NewTable("Clay", 2, 2);
  clay.SetIdentifier(7018);
  AppendFloatColumn(clay, {"Total Unit", "Weight,"}, "F/L2^3");
  TGridTable& sand = NewTable("Sand", 2, 2);
  sand.SetIdentifier(7017);
  AppendFloatColumn(sand, {"Friction"}, "");
  TGridTable& soil = NewTable("Soil Layers", 1, 10);
  AppendEnumColumn(soil, {"Soil ", "Type"}, {"Soft Clay", "Sand"});
  AppendTableColumn(soil, {"Edit Soil", "Parameters"}, {7018, 7017});
  soil.SetRowCount(2);
  TTableForm& form = Open(soil);
  auto* button = dynamic_cast<TQtButtonControl*>(soil.Columns(1).GetControl(1))->Widget();
  // The button caption is the row number, a colon, and the sub-table's caption.
  EXPECT_EQ(button->text(), QStringLiteral("2: Clay"));
  button->click();
  Settle();
  TGridTable* sub = soil.Cells(1, 1).AsTable();
  ASSERT_TRUE(sub->IsEditing());
  auto* subForm = dynamic_cast<TTableForm*>(sub->TableForm());
  EXPECT_EQ(subForm->Container()->windowTitle(), QStringLiteral("Clay  2"));
  sub->SetChanged(true);
  // The sub-table's changed flag shows through to the soil table.
  EXPECT_TRUE(soil.GetChanged());

  // Inserting a row before it renumbers its window.
  form.Grid()->setCurrentCell(0, 0);
  form.BtnIns()->click();
  EXPECT_EQ(subForm->Container()->windowTitle(), QStringLiteral("Clay  3"));

  // Changing the soil type replaces the sub-table and closes its window.
  soil.Cells(0, 2).SetInteger(2);
  Settle();
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_EQ(soil.Cells(1, 2).AsTable()->Caption(), "Sand");

  // Row 0's sub-table, opened here, closes when its row is deleted below.
  soil.Cells(1, 0).AsTable()->Show();
  Settle();
  EXPECT_EQ(area.subWindowList().size(), 2);
  form.Grid()->setCurrentCell(0, 0);
  form.BtnDel()->click();
  Settle();
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(TableFormTest, RowCountChangedFromOutsideRebuildsTheWindow) {
  TGridTable& table = NewTable("Soil", 1, 10);
  AppendEnumColumn(table, {"Type"}, {"a", "b"});
  AppendFloatColumn(table, {"Depth"}, "L2");
  TTableForm& form = Open(table);
  table.SetRowCount(6);
  EXPECT_EQ(form.Grid()->rowCount(), 6);
  // At zero rows the enum column drops its controls, and they are built again when rows return.
  table.SetRowCount(0);
  EXPECT_EQ(form.Grid()->rowCount(), 0);
  EXPECT_FALSE(table.Columns(0).HasControls());
  table.SetRowCount(3);
  EXPECT_EQ(form.Grid()->rowCount(), 3);
  EXPECT_EQ(form.VisibleRows(), 3);
  EXPECT_TRUE(table.Columns(0).HasControls());
  table.SetUnits(2);
  // A change of units rebuilds the header text with the new unit name.
  EXPECT_EQ(form.Grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Depth (m)  "));
  table.Hide();
  Settle();
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

// A move or an added row rewrites only the cells whose values changed; a
// text put into the grid behind the table's back shows which cells were
// rewritten.
TEST_F(TableFormTest, MovesAndAddedRowsRewriteOnlyTheCellsTheyChange) {
  TGridTable& table = NewTable("Layers", 3, 0);
  TFloatColumn& top = AppendFloatColumn(table, {"Top"}, "");
  // A TopDepth column shows each row's top as the previous row's bottom, so one edit changes two
  // cells.
  top.TopDepth = true;
  AppendFloatColumn(table, {"Bottom"}, "");
  AppendFloatColumn(table, {"Load"}, "");
  TTableForm& form = Open(table);
  const QString untouched = QStringLiteral("untouched");
  // This marker is written into a cell behind the table's back; it stays until something rewrites
  // that cell.
  form.Grid()->item(2, 2)->setText(untouched);

  // The bottom of the first layer is the top of the second.
  form.Grid()->setCurrentCell(0, 1);
  Type(form, "2*2");
  // Moving the cursor commits 2*2, which updates row 0's bottom and row 1's top.
  form.Grid()->setCurrentCell(1, 1);
  EXPECT_EQ(Text(form, 0, 1), QStringLiteral("4"));
  EXPECT_EQ(Text(form, 1, 0), QStringLiteral("4"));
  EXPECT_EQ(table.Cells(0, 1).AsFloat(), 4.0L);
  form.Grid()->setCurrentCell(1, 0);
  EXPECT_EQ(Text(form, 2, 2), untouched);

  form.Grid()->setCurrentCell(2, 1);
  Type(form, "7");
  form.Grid()->setCurrentCell(0, 0);
  form.BtnAdd()->click();
  ASSERT_EQ(form.Grid()->rowCount(), 4);
  EXPECT_EQ(Text(form, 2, 1), QStringLiteral("7"));
  // The new row's top cell shows what the column itself gives for row 3.
  EXPECT_EQ(Text(form, 3, 0), platform::FromAnsi(table.Columns(0).GetText(3)));
  EXPECT_EQ(Text(form, 3, 1), QStringLiteral("0"));
  EXPECT_EQ(form.Grid()->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("4"));
  EXPECT_EQ(Text(form, 2, 2), untouched);

  // A rebuild from the table shows what it holds again.
  table.SetRowCount(5);
  // SetRowCount rebuilds the whole grid from the table, so the marker is overwritten with the
  // stored zero.
  EXPECT_EQ(Text(form, 2, 2), QStringLiteral("0"));
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(TableFormTest, ResizingSnapsToWholeRows) {
  TGridTable& table = NewTable("Distributed Loads", 12, 100);
  AppendFloatColumn(table, {"Depth"}, "L2");
  AppendFloatColumn(table, {"Load"}, "F/L2");
  TTableForm& form = Open(table);
  QWidget* window = form.Container();
  const QRect before = window->geometry();
  const int rowHeight = form.Grid()->rowHeight(0);
  QRect taller = before;
  // Growing by one and a half rows snaps to one whole row more: 10 shown rows become 11, and the
  // top edge stays.
  taller.setBottom(before.bottom() + rowHeight + rowHeight / 2);
  form.SnapToSize(before, taller);
  EXPECT_EQ(form.VisibleRows(), 11);
  EXPECT_EQ(form.VisibleCols(), 2);
  EXPECT_EQ(window->geometry().top(), before.top());
  EXPECT_EQ(window->height(), before.height() + rowHeight);
}

TEST_F(TableFormTest, MinimizingOrMaximizingIsNoResizeByTheUser) {
  TGridTable& table = NewTable("Distributed Loads", 12, 100);
  AppendFloatColumn(table, {"Depth"}, "L2");
  AppendFloatColumn(table, {"Load"}, "F/L2");
  TTableForm& form = Open(table);
  auto* window = qobject_cast<QMdiSubWindow*>(form.Container());
  ASSERT_NE(window, nullptr);
  const QSize normal = window->size();

  window->showMinimized();
  Settle();
  EXPECT_TRUE(window->isMinimized());
  // Minimizing and restoring is not a user resize, so the visible rows and the window size stay.
  EXPECT_EQ(form.VisibleRows(), 10);
  window->showNormal();
  Settle();
  EXPECT_EQ(window->size(), normal);
  EXPECT_EQ(form.VisibleRows(), 10);

  // Rows removed while maximized leave the window maximized; restored, it
  // takes the size of what it now shows.
  window->showMaximized();
  Settle();
  const QSize maximized = window->size();
  // Cutting to three rows while maximized keeps the maximized size.
  table.SetRowCount(3);
  Settle();
  EXPECT_TRUE(window->isMaximized());
  EXPECT_EQ(window->size(), maximized);
  window->showNormal();
  Settle();
  EXPECT_EQ(form.VisibleRows(), 3);
  EXPECT_LE(window->width(), normal.width());
  // Restored, the window shrinks by the seven rows it no longer shows: 10 before, 3 now.
  EXPECT_EQ(window->height(), normal.height() - 7 * form.Grid()->rowHeight(0));
}

}  // namespace
