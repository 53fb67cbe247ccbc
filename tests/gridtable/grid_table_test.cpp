/*
 * Tests TGridTable's rows, row groups, identifiers, the list of all tables, visible columns and
 * header rows, and its window handling. Rows are numbered through column 0 so that inserts and
 * deletes can be seen in the values left behind. Several tables check the process-wide list and
 * the identifier lookups, including order after out-of-order destruction. The window tests use
 * FakeFactory from fake_table_editor.h, so Show opens a FakeEditor whose counters and controls
 * show what the table asked of its window.
 */
#include "gridtable/grid_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gridtable/column_builder.h"
#include "gridtable/fake_table_editor.h"
#include "platform/errors.h"

namespace {

using gridtest::FakeFactory;

// Row r of column 0 holds 10 * r + 1 so that moved rows are recognisable.
void Number(TGridTable& table) {
  for (int r = 0; r < table.RowCount(); ++r) table.Cells(0, r).SetInteger(10 * r + 1);
}

std::vector<int> Values(const TGridTable& table) {
  std::vector<int> values;
  for (int r = 0; r < table.RowCount(); ++r) values.push_back(table.Cells(0, r).AsInteger());
  return values;
}

// With groups of 2, DeleteRow(3) removes rows 2 and 3 (values 21 and 31); InsertRow(3) then puts
// two default rows before the group holding row 3, and AddRow adds a whole group, 6 to 8.
TEST(GridTable, RowsInGroupsInsertAndDeleteTheGroupThatHoldsARow) {
  TGridTable table;
  table.SetRowGroup(2);
  AppendIntColumn(table, {"N"}, 0, -9, 999);
  AppendFloatColumn(table, {"X"}, "L");
  table.SetRowCount(6);
  Number(table);
  table.DeleteRow(3);
  EXPECT_EQ(Values(table), (std::vector<int>{1, 11, 41, 51}));
  table.InsertRow(3);
  EXPECT_EQ(Values(table), (std::vector<int>{1, 11, 0, 0, 41, 51}));
  table.AddRow();
  EXPECT_EQ(table.RowCount(), 8);
  EXPECT_EQ(table.Columns(1).RowCount(), 8);
  // Inserting at row 8 of 8 and deleting row -1 both lie outside the rows and throw.
  EXPECT_THROW(table.InsertRow(8), EListError);
  EXPECT_THROW(table.DeleteRow(-1), EListError);
  // A group size of 0 is stored as 1.
  table.SetRowGroup(0);
  EXPECT_EQ(table.RowGroup(), 1);
}

TEST(GridTable, SetRowCountClampsAndKeepsColumnsInStep) {
  TGridTable table;
  AppendIntColumn(table, {"N"}, 5, 0, 99);
  // A negative count clamps to 0, and new rows take the column default of 5.
  table.SetRowCount(-3);
  EXPECT_EQ(table.RowCount(), 0);
  table.SetRowCount(3);
  EXPECT_EQ(Values(table), (std::vector<int>{5, 5, 5}));
  table.SetRowGroup(2);
  // Row counts of 5 and 1 are kept as given even with groups of 2, and the column follows each
  // one.
  table.SetRowCount(5);
  EXPECT_EQ(table.Columns(0).RowCount(), 5);
  table.SetRowCount(1);
  EXPECT_EQ(table.Columns(0).RowCount(), 1);
}

TEST(GridTable, IdentifiersStayApart) {
  TGridTable a;
  TGridTable b;
  // A new table takes the identifier after the previous table's.
  EXPECT_EQ(b.Identifier(), a.Identifier() + 1);
  a.SetIdentifier(1000);
  b.SetIdentifier(1001);
  // Taking an identifier another table holds moves that table on: b takes 1000 and a, which had
  // it, goes to 1001.
  b.SetIdentifier(1000);
  EXPECT_EQ(a.Identifier(), 1001);
  EXPECT_EQ(b.Identifier(), 1000);
  // A negative identifier is ignored and a keeps 1001.
  a.SetIdentifier(-1);
  EXPECT_EQ(a.Identifier(), 1001);
  EXPECT_EQ(GridTableByIndex(GridTableIndexOfIdentifier(1000)), &b);
  EXPECT_EQ(GridTableIndexOfIdentifier(-5), -1);
  EXPECT_EQ(GridTableByIndex(-1), nullptr);
  EXPECT_EQ(GridTableByIndex(static_cast<int>(GridTables().size())), nullptr);
}

// Tables that go leave the list in any order; the rest keep their order of
// creation, and positions and identifiers find them.
TEST(GridTable, TheListOfTablesKeepsTheOrderOfCreation) {
  // A copy: the list changes below.
  const std::vector<TGridTable*> before = GridTables();  // NOLINT(performance-unnecessary-copy-initialization)
  std::vector<std::unique_ptr<TGridTable>> tables;
  // Identifiers start from the 40 tables' own order; table 7 gets 5000 so it can be found by
  // identifier later.
  for (int i = 0; i < 40; ++i) tables.push_back(std::make_unique<TGridTable>());
  tables[7]->SetIdentifier(5000);
  // Every third from the front, then most of the rest from the back.
  for (size_t i = 0; i < tables.size(); i += 3) tables[i].reset();
  for (size_t i = tables.size(); i-- > 20;)
    if (i % 4 != 0) tables[i].reset();
  std::vector<TGridTable*> expected = before;
  for (const auto& table : tables)
    if (table) expected.push_back(table.get());
  EXPECT_EQ(GridTables(), expected);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(GridTableByIndex(static_cast<int>(i)), expected[i]);
    EXPECT_EQ(GridTableIndexOf(expected[i]), static_cast<int>(i));
  }
  // Table 7 is not divisible by 3, so it survives both passes and is still found by its
  // identifier.
  EXPECT_EQ(GridTableWithIdentifier(5000), tables[7].get());
  EXPECT_EQ(GridTableByIndex(GridTableIndexOfIdentifier(5000)), tables[7].get());
  tables[7].reset();
  EXPECT_EQ(GridTableWithIdentifier(5000), nullptr);
  EXPECT_EQ(GridTableIndexOfIdentifier(5000), -1);
  tables.clear();
  EXPECT_EQ(GridTables(), before);
}

TEST(GridTable, MinRowsBelowOneIsRefused) {
  TGridTable table;
  table.SetMinRows(2);
  // The refused value leaves the earlier minimum of 2 in place.
  EXPECT_THROW(table.SetMinRows(0), Exception);
  EXPECT_EQ(table.MinRows(), 2);
}

TEST(GridTable, VisibleColumnsAndHeaderRows) {
  TGridTable table;
  AppendIntColumn(table, {"A"}, 0, 0, 1);
  AppendIntColumn(table, {"B", "b", "bb"}, 0, 0, 1).Visible = false;
  auto& c = AppendFloatColumn(table, {"C", "c"}, "");
  EXPECT_EQ(table.VisibleColumnCount(), 2);
  EXPECT_EQ(&table.VisibleColumns(1), &c);
  EXPECT_EQ(table.VisibleIndexOf(&c), 1);
  EXPECT_EQ(table.VisibleIndexOf(&table.Columns(1)), -1);
  // Column B has three captions but is hidden, so the header depth comes from C's two captions.
  EXPECT_EQ(table.HeaderRows(), 2);
  try {
    table.VisibleColumns(2);
    ADD_FAILURE();
  } catch (const EListError& error) {
    EXPECT_EQ(error.Message(), "Index out of bounds");
  }
}

TEST(GridTable, IndexOfColumnKnowsOnlyItsOwnColumns) {
  TGridTable a;
  TGridTable b;
  AppendIntColumn(a, {"A"}, 0, 0, 1);
  auto& second = AppendFloatColumn(a, {"B"}, "");
  auto& other = AppendFloatColumn(b, {"C"}, "");
  EXPECT_EQ(a.IndexOfColumn(&second), 1);
  EXPECT_EQ(b.IndexOfColumn(&other), 0);
  // b's column stands at a place that a has as well.
  EXPECT_EQ(a.IndexOfColumn(&other), -1);
  EXPECT_EQ(a.IndexOfColumn(nullptr), -1);
}

TEST(GridTable, ChangedFlag) {
  TGridTable table;
  AppendIntColumn(table, {"N"}, 0, 0, 9);
  EXPECT_FALSE(table.GetChanged());
  table.SetChanged(true);
  EXPECT_TRUE(table.GetChanged());
  table.SetChanged(false);
  EXPECT_FALSE(table.GetChanged());
}

TEST(GridTable, WindowLifecycleThroughTheEditorInterface) {
  FakeFactory factory;
  TGridTable hidden;
  AppendIntColumn(hidden, {"N"}, 0, 0, 9).Visible = false;
  // Every column is hidden, so Show opens no window.
  hidden.Show();
  EXPECT_FALSE(hidden.IsEditing());

  TGridTable table;
  table.SetCaption("Wall Stiffness");
  table.SetMinRows(2);
  AppendEnumColumn(table, {"Case"}, {"A", "B"});
  AppendFloatColumn(table, {"EI"}, "F-L^2");
  table.Show();
  ASSERT_TRUE(table.IsEditing());
  EXPECT_FALSE(table.IsModal());
  auto* editor = factory.EditorOf(table);
  EXPECT_EQ(editor->caption, "Wall Stiffness ");
  EXPECT_EQ(table.RowCount(), 2);
  EXPECT_TRUE(table.Columns(0).HasControls());

  table.Show();
  EXPECT_EQ(editor->shows, 2);

  // A cell set from outside is redrawn; the drop-down shows the new value.
  table.Cells(0, 1).SetInteger(2);
  EXPECT_EQ(editor->updatedCells.back(), (std::pair<int, int>{0, 1}));
  // The drop-down index is one below the cell value: value 2 shows item 1.
  EXPECT_EQ(editor->Combo(0, 1).index, 1);
  // Picking an item sets the value; focusing a box moves the grid cursor.
  editor->Combo(0, 0).Pick(1);
  EXPECT_EQ(table.Cells(0, 0).AsInteger(), 2);
  editor->Combo(0, 1).Focus();
  // Focusing the box of table cell (0, 1) selects grid cell (1, 2), one further in each
  // coordinate.
  EXPECT_EQ(editor->selected, (std::pair<int, int>{1, 2}));

  // Rows changed from outside rebuild the window; the unit switch too, but
  // only when the system changes.
  const int refreshes = editor->refreshes;
  table.SetRowCount(1);
  EXPECT_EQ(editor->refreshes, refreshes + 1);
  EXPECT_EQ(editor->visibleRows, 1);
  // Units 1 do not change the system, so there is no refresh; units 2 give one.
  table.SetUnits(1);
  EXPECT_EQ(editor->refreshes, refreshes + 1);
  table.SetUnits(2);
  EXPECT_EQ(editor->refreshes, refreshes + 2);

  table.SetHelpPicture("bytes");
  EXPECT_EQ(editor->pictureChanges, 1);

  table.Hide();
  EXPECT_FALSE(table.IsEditing());
  // Hide releases the editor, so the factory holds none and the columns lose their controls.
  EXPECT_TRUE(factory.editors.empty());
  EXPECT_FALSE(table.Columns(0).HasControls());
}

TEST(GridTable, AHelpPictureMakerRunsWhenThePictureIsFirstAskedFor) {
  FakeFactory factory;
  TGridTable table;
  AppendIntColumn(table, {"N"}, 0, 0, 9);
  int made = 0;
  table.SetHelpPictureMaker([&made] {
    ++made;
    return std::string("png");
  });
  // The maker has not run yet; the first HelpPicture call runs it, and the second uses the stored
  // result.
  EXPECT_EQ(made, 0);
  EXPECT_EQ(table.HelpPicture(), "png");
  EXPECT_EQ(table.HelpPicture(), "png");
  EXPECT_EQ(made, 1);

  // A picture set after a maker replaces it; an open window hears of both.
  table.Show();
  auto* editor = factory.EditorOf(table);
  ASSERT_NE(editor, nullptr);
  table.SetHelpPictureMaker([&made] {
    ++made;
    return std::string("other");
  });
  table.SetHelpPicture("bytes");
  EXPECT_EQ(table.HelpPicture(), "bytes");
  EXPECT_EQ(made, 1);
  // The window heard of the maker and of the picture, two changes, and the second maker never ran.
  EXPECT_EQ(editor->pictureChanges, 2);
  table.Hide();
}

TEST(GridTable, ComboOfARowThatIsGoneIsRefused) {
  FakeFactory factory;
  TGridTable table;
  AppendEnumColumn(table, {"Case"}, {"A", "B"});
  table.SetRowCount(3);
  table.Show();
  auto* editor = factory.EditorOf(table);
  auto& combo = editor->Combo(0, 2);
  // The tag points the combo at a row the table does not have, so picking through it throws.
  combo.Tag = 7;
  EXPECT_THROW(combo.Pick(1), Exception);
}

TEST(GridTable, DestroyingATableReleasesItsWindow) {
  FakeFactory factory;
  {
    TGridTable table;
    AppendIntColumn(table, {"N"}, 0, 0, 9);
    table.Show();
    EXPECT_EQ(factory.editors.size(), 1u);
  }
  // Leaving the scope destroys the table, which releases its window, and the factory no longer
  // holds it.
  EXPECT_TRUE(factory.editors.empty());
}

}  // namespace
