/*
 * Tests for table columns whose cells hold sub-tables. Each row of the soil table gets a copy of
 * the template that the row's enum value picks, found through a list of identifiers that is
 * resolved against live tables. SoilTables builds two templates and a soil table whose third
 * column maps the four enum items to identifiers. The tests then change row counts, units, enum
 * values and windows, and check through GridTables() and the fake editor factory that sub-tables
 * are created, replaced, renumbered and freed in step. The list test checks that entries resolve
 * on each lookup rather than once.
 */
#include "gridtable/table_column.h"

#include <gtest/gtest.h>

#include <memory>

#include "gridtable/column_builder.h"
#include "gridtable/fake_table_editor.h"
#include "platform/errors.h"

namespace {

using gridtest::FakeFactory;

// A soil table over parameter templates, as the project builds them.
struct SoilTables {
  // Clay gets a fixed row count of two (min equals max); sand has only a minimum.
  SoilTables() {
    clay.SetCaption("Clay");
    clay.SetMinRows(2);
    clay.SetMaxRows(2);
    clay.SetIdentifier(9018);
    AppendFloatColumn(clay, {"Total Unit", "Weight,"}, "F/L2^3");
    AppendFloatColumn(clay, {"Cohesive", "Strength,"}, "F/L2^2");
    sand.SetCaption("Sand");
    sand.SetMinRows(2);
    sand.SetIdentifier(9017);
    AppendFloatColumn(sand, {"Total Unit", "Weight,"}, "F/L2^3");
    AppendFloatColumn(sand, {"Friction", "Angle, deg."}, "");
    AppendFloatColumn(sand, {"k(py)"}, "F/L^3");
    soil.SetCaption("Soil Layers");
    AppendEnumColumn(soil, {"Soil ", "Type"}, {"Soft Clay", "Stiff Clay", "Rock", "Sand"});
    AppendFloatColumn(soil, {"Depth at Bottom", "of the Layer,"}, "L2");
    // Enum items one to four map in order to these identifiers. The third matches neither
    // template, so a Rock row gets no sub-table.
    AppendTableColumn(soil, {"Edit Soil", "Parameters"}, {9018, 9018, 9099, 9017});
  }
  // Column 2 is the table column. Sub dereferences the cell's table, so callers must only ask for
  // rows that have one.
  TGridTable& Sub(int row) { return *soil.Cells(2, row).AsTable(); }
  // The factory is declared first, so the tables are destroyed before it.
  FakeFactory factory;
  TGridTable clay;
  TGridTable sand;
  TGridTable soil;
};

// Rows cut at once free their sub-tables and handles as deleting them one
// by one would; rows that come back get fresh ones that know their rows.
TEST(TableColumn, FewerRowsFreeTheirSubTables) {
  SoilTables t;
  t.soil.SetRowCount(5);
  // GridTables() counts every live table, sub-tables included. The baseline is taken at five rows,
  // so each freed row shows as a drop of one.
  const size_t tables = GridTables().size();
  // Row 1 survives the shrink, so this reference stays valid and keeps its row number.
  TData& second = t.soil.Cells(1, 1);
  t.soil.Cells(1, 4).SetFloat(4);
  t.soil.SetRowCount(2);
  EXPECT_EQ(GridTables().size(), tables - 3);
  EXPECT_EQ(second.Row(), 1);
  t.soil.SetRowCount(4);
  // Growing from two to four rows adds two fresh sub-tables: five minus three plus two leaves the
  // count one below the baseline.
  EXPECT_EQ(GridTables().size(), tables - 1);
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(t.soil.Cells(1, r).Row(), r);
    // Cell rows count from zero, while RowNumber counts from one.
    EXPECT_EQ(t.Sub(r).RowNumber(), r + 1);
  }
  // Row 3 was cut and came back, so its cell starts at zero again.
  EXPECT_EQ(t.soil.Cells(1, 3).AsFloat(), 0.0L);
  t.soil.SetRowCount(0);
  // Zero rows frees all five sub-tables.
  EXPECT_EQ(GridTables().size(), tables - 5);
}

TEST(TableColumn, SubTableIsACopyOfTheTemplateTheEnumChooses) {
  SoilTables t;
  t.soil.SetRowCount(2);
  // A new row's enum starts at value 1, whose identifier is the clay template's. The copy takes
  // that template's caption, rows and columns, and the soil table as its owner.
  TGridTable& first = t.Sub(0);
  EXPECT_EQ(first.Caption(), "Clay");
  EXPECT_EQ(first.RowCount(), 2);
  EXPECT_EQ(first.ColumnCount(), 2);
  EXPECT_EQ(first.RowNumber(), 1);
  EXPECT_EQ(first.Owner(), &t.soil);
  // Writing a value here lets the later switch back to clay show that the copy was replaced, not
  // kept.
  first.Cells(1, 0).SetFloat(7);

  // Value 4 picks the fourth identifier, the sand template, so row 0's sub-table is replaced by a
  // sand copy.
  t.soil.Cells(0, 0).SetInteger(4);
  TGridTable& sand = t.Sub(0);
  EXPECT_EQ(sand.Caption(), "Sand");
  EXPECT_EQ(sand.ColumnCount(), 3);
  t.soil.Cells(0, 0).SetInteger(1);
  EXPECT_EQ(t.Sub(0).Cells(1, 0).AsFloat(), 0.0L);  // a fresh copy

  // A template that resolves to no table leaves the row without one.
  t.soil.Cells(0, 1).SetInteger(3);
  EXPECT_EQ(t.soil.Cells(2, 1).AsTable(), nullptr);
  // The button caption is the one-based row number and ": ", followed by the sub-table's caption;
  // with no sub-table, nothing follows.
  EXPECT_EQ(static_cast<TTableColumn&>(t.soil.Columns(2)).ButtonCaption(1), "2: ");
  // An enum value with no template entry is a list error, never a stray read.
  EXPECT_THROW(t.soil.Cells(0, 1).SetInteger(9), EListError);
}

TEST(TableColumn, SubTablesFollowUnitsAndRenumberOnInsert) {
  SoilTables t;
  // Units set before any row exists are passed to each sub-table created later.
  t.soil.SetUnits(2);
  t.soil.SetRowCount(2);
  EXPECT_EQ(t.Sub(0).Units(), 2);
  // This value is stored under units 2; switching the soil table to units 1 converts it inside the
  // sub-table by the quotient expected below.
  t.Sub(1).Cells(0, 0).SetFloat(1.0L);
  t.soil.SetUnits(1);
  EXPECT_EQ(t.Sub(1).Units(), 1);
  EXPECT_NEAR(static_cast<double>(t.Sub(1).Cells(0, 0).AsFloat()),
              224.8089237 / (3.280839895 * 3.280839895 * 3.280839895), 1e-12);

  // The raw pointer checks that insertion moves the same sub-table object down a row instead of
  // recreating it.
  TGridTable* second = &t.Sub(1);
  second->Show();
  auto* window = t.factory.EditorOf(*second);
  ASSERT_NE(window, nullptr);
  // The window caption is the template caption, two spaces, and the row number.
  EXPECT_EQ(window->caption, "Clay  2");
  t.soil.InsertRow(0);
  EXPECT_EQ(&t.Sub(2), second);
  EXPECT_EQ(second->RowNumber(), 3);
  EXPECT_EQ(window->caption, "Clay  3");
  // RowPrefix is the row number with a leading space.
  EXPECT_EQ(second->RowPrefix(), " 3");

  // Deleting the row frees its sub-table and closes its window.
  t.soil.DeleteRow(2);
  EXPECT_EQ(t.factory.EditorOf(*second), nullptr);
  EXPECT_TRUE(t.factory.editors.empty());
}

TEST(TableColumn, ChangedFlagsSeeThroughSubTables) {
  SoilTables t;
  t.soil.SetRowCount(2);
  EXPECT_FALSE(t.soil.GetChanged());
  t.Sub(1).SetChanged(true);
  EXPECT_TRUE(t.soil.GetChanged());
  // ResetChanged reaches each sub-table too; otherwise GetChanged on the soil table would still
  // see row 1's flag.
  t.soil.ResetChanged();
  EXPECT_FALSE(t.Sub(1).GetChanged());
  EXPECT_FALSE(t.soil.GetChanged());
}

TEST(TableColumn, ButtonsOpenSubTablesAndChangingTheEnumClosesThem) {
  SoilTables t;
  t.soil.SetRowCount(2);
  t.soil.Show();
  auto* window = t.factory.EditorOf(t.soil);
  // Button(2, 1) is the button in column 2, row 1.
  auto& button = window->Button(2, 1);
  EXPECT_EQ(button.caption, "2: Clay");
  button.Click();
  TGridTable* opened = &t.Sub(1);
  ASSERT_NE(t.factory.EditorOf(*opened), nullptr);
  EXPECT_EQ(t.factory.EditorOf(*opened)->caption, "Clay  2");

  t.soil.Cells(0, 1).SetInteger(4);
  // Setting row 1 to type 4 replaces its clay sub-table, and the open clay window closes with it.
  EXPECT_EQ(t.factory.editors.size(), 1u);  // only the soil table's window
  EXPECT_EQ(window->Button(2, 1).caption, "2: Sand");

  // Hide closes the sub-table windows as well.
  window->Button(2, 0).Click();
  EXPECT_EQ(t.factory.editors.size(), 2u);
  t.soil.Hide();
  EXPECT_TRUE(t.factory.editors.empty());
}

TEST(TableColumn, WithoutEnumColumnZeroEveryRowUsesTheFirstTemplate) {
  SoilTables t;
  TGridTable curves;
  AppendIntColumn(curves, {"Nodal # "}, 0, -5, 5);
  // Column 0 here is an int column, not an enum, so the single template serves every row.
  AppendTableColumn(curves, {"Curve Sets"}, {9017});
  curves.SetRowCount(3);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(curves.Cells(1, r).AsTable()->Caption(), "Sand");
  EXPECT_EQ(static_cast<TTableColumn&>(curves.Columns(1)).Templates().Count(), 1);
}

TEST(TableColumn, TemplateListsFollowTheEnumItems) {
  SoilTables t;
  auto& column = static_cast<TTableColumn&>(t.soil.Columns(2));
  auto& types = static_cast<TEnumColumn&>(t.soil.Columns(0));
  // The template list grows or shrinks to the item count. New entries resolve to nothing, while
  // kept entries keep their tables.
  types.SetItems({"a", "b", "c", "d", "e", "f"});
  EXPECT_EQ(column.Templates().Count(), 6);
  EXPECT_EQ(column.Templates().Tables(5), nullptr);
  types.SetItems({"a"});
  EXPECT_EQ(column.Templates().Count(), 1);
  EXPECT_EQ(column.Templates().Tables(0), &t.clay);
}

TEST(GridTableList, EntriesResolveOnEveryUse) {
  TGridTableList list;
  TGridTable* none = nullptr;
  // A null table gives an entry with no table, whose TableIndex is -1.
  list.AddTable(none);
  list.AddIdentifier(-1);
  list.AddIdentifier(987654);
  EXPECT_EQ(list.TableIndex(0), -1);
  EXPECT_EQ(list.Tables(1), nullptr);
  EXPECT_EQ(list.Tables(2), nullptr);
  {
    TGridTable later;
    later.SetIdentifier(987654);
    // An identifier entry finds a table only while one with that identifier exists.
    EXPECT_EQ(list.Tables(2), &later);
    // AddTableAt inserts ahead of entry 0 and shifts the identifier entry to index 3. Once later
    // is destroyed at the block's end, that entry resolves to nothing.
    list.AddTableAt(0, &later);
    EXPECT_EQ(list.Tables(0), &later);
  }
  EXPECT_EQ(list.Tables(3), nullptr);
  // With four entries, index 4 is past the end; a negative index and an out-of-range insert
  // position also raise EListError.
  EXPECT_THROW(list.Tables(4), EListError);
  EXPECT_THROW(list.TableIndex(-1), EListError);
  EXPECT_THROW(list.AddIndexAt(6, 0), EListError);
}

}  // namespace
