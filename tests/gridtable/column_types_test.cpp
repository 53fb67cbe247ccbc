/*
 * Tests grid columns built by the Append*Column helpers and reached through TData cell handles.
 * While a window edits the table, entries are checked against the column's limits; without one,
 * only what the stored type can hold is checked. Further tests cover unit switching with caption
 * updates, width rules under fixed metrics, cloning, row groups, linked top and bottom depths, and
 * loaders that keep the setters' rules but skip change notices except for enum columns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/evaluator.h"
#include "gridtable/column_builder.h"
#include "gridtable/fake_table_editor.h"
#include "gridtable/grid_errors.h"

namespace {

using gridtest::FakeFactory;

// Fixed widths make expected pixel counts exact: 7 pixels per character at 96 pixels per inch.
class FixedMetrics final : public TTextMetrics {
 public:
  int TextWidth(const std::string& text) const override { return 7 * static_cast<int>(text.size()); }
  int PixelsPerInch() const override { return 96; }
  // A box's frame and arrow take 30 pixels.
  int DropDownWidth(const std::string& item) const override { return TextWidth(item) + 30; }
};

// Returns the EAssignError message, or a marker when none was raised; other exceptions pass
// through.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EAssignError& error) {
    return error.Message();
  }
  return "<no EAssignError>";
}

TEST(IntColumn, EntryRulesWhileTheWindowIsOpen) {
  FakeFactory factory;
  TGridTable table;
  AppendIntColumn(table, {"Node"}, 0, 0, 10);
  table.Show();
  ASSERT_TRUE(table.IsEditing());
  TData& cell = table.Cells(0, 0);

  struct Case {
    const char* text;
    const char* message;  // empty: accepted
    int stored;
  };
  // The stored column carries over between cases: a rejected entry keeps the last accepted value,
  // so the blank entry leaves 10. "3.00000000001" is close enough to whole and is stored as 3.
  const Case cases[] = {
      {"2.5", "Entry must be an integer.", 0},
      {"-2.5", "Entry must be an integer.", 0},
      {"12", "Entry must be between 0 and 10.", 0},
      {"-1", "Entry must be between 0 and 10.", 0},
      {"3.00000000001", "", 3},
      {"2*5", "", 10},
      {"", "Entry could not be evaluated:\rentry cannot be blank", 10},
  };
  for (const Case& c : cases) {
    const std::string message = MessageOf([&] { cell.SetText(c.text); });
    if (*c.message == '\0')
      EXPECT_EQ(message, "<no EAssignError>") << c.text;
    else
      EXPECT_EQ(message, c.message) << c.text;
    EXPECT_EQ(cell.AsInteger(), c.stored) << c.text;
  }
}

// Without a window, 2.5 rounds to 2 and 3.5 to 4 (ties to even), and 12 passes the 0..10 limit.
// Only values beyond 32 bits, such as 3e12, are rejected, and the old value stays.
TEST(IntColumn, WithoutWindowRoundsToEvenAndRejectsWhatNoIntegerHolds) {
  TGridTable table;
  AppendIntColumn(table, {"Node"}, 7, 0, 10);
  table.SetRowCount(1);
  TData& cell = table.Cells(0, 0);
  EXPECT_EQ(cell.AsInteger(), 7);
  cell.SetText("2.5");
  EXPECT_EQ(cell.AsInteger(), 2);
  cell.SetText("3.5");
  EXPECT_EQ(cell.AsInteger(), 4);
  cell.SetText("12");  // limits are the window's business
  EXPECT_EQ(cell.AsInteger(), 12);
  EXPECT_EQ(MessageOf([&] { cell.SetText("3e12"); }), "Entry must be between -2147483648 and 2147483647.");
  EXPECT_EQ(cell.AsInteger(), 12);
}

TEST(EnumColumn, TextEntryAndChangeOnlyOnNewValue) {
  TGridTable table;
  AppendEnumColumn(table, {"Case"}, {"A", "B"});
  table.SetRowCount(2);
  int changes = 0;
  table.OnCellChanged = [&](int, int) { ++changes; };
  TData& cell = table.Cells(0, 1);
  EXPECT_EQ(cell.AsInteger(), 1);
  cell.SetText("1+1");
  EXPECT_EQ(cell.AsInteger(), 2);
  EXPECT_EQ(changes, 1);
  // Setting the value it already holds fires no OnCellChanged.
  cell.SetInteger(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(MessageOf([&] { cell.SetText("1.5"); }), "Value must be an integer.");
  EXPECT_EQ(MessageOf([&] { cell.SetText("3e10"); }), "Value must be an integer.");
  EXPECT_EQ(cell.GetText(), "2");
}

TEST(FloatColumn, TextIsAcceptedBackAndNonFiniteIsRejected) {
  TGridTable table;
  AppendFloatColumn(table, {"Depth"}, "L2", 1.0L);
  table.SetRowCount(1);
  TData& cell = table.Cells(0, 0);
  EXPECT_EQ(cell.AsFloat(), 1.0L);
  // Each value's text must have no '+', and reading it back must give the same text and the same
  // value to within 1e-7 relative.
  for (long double value : {1.0L / 3.0L, 123456789.0L, -0.000012345678L, 2.5e-300L, 1e20L}) {
    cell.SetFloat(value);
    const std::string text = cell.GetText();
    EXPECT_EQ(text.find('+'), std::string::npos) << text;
    const long double shown = cell.AsFloat();
    cell.SetText(text);
    EXPECT_EQ(cell.GetText(), text);
    EXPECT_NEAR(static_cast<double>(cell.AsFloat() / shown), 1.0, 1e-7) << text;
  }
  cell.SetFloat(2.0L);
  // Non-finite values are refused with EOverflow or EInvalidOp, and the 2.0 stays.
  EXPECT_THROW(cell.SetFloat(std::numeric_limits<long double>::infinity()), EOverflow);
  EXPECT_THROW(cell.SetFloat(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
  EXPECT_EQ(cell.AsFloat(), 2.0L);
  EXPECT_EQ(MessageOf([&] { cell.SetText("abc"); }).rfind("Entry could not be evaluated:", 0), 0u);
  EXPECT_EQ(cell.AsFloat(), 2.0L);
}

TEST(FloatColumn, UnitSwitchConvertsAndHeaderFollows) {
  TGridTable table;
  AppendFloatColumn(table, {"Lateral Spring", "Stiffness"}, "F/L");
  AppendFloatColumn(table, {"Load Magbnitude"}, "SEE NOTES");
  table.SetRowCount(1);
  // Unit set 2 shows the column's "F/L" code as kN/m. An unknown code such as "SEE NOTES" is shown
  // as written and its values never change.
  table.SetUnits(2);
  table.Cells(0, 0).SetFloat(1.0L);
  table.Cells(1, 0).SetFloat(5.0L);
  EXPECT_EQ(table.Columns(0).GetCaption(0), "Lateral Spring");
  EXPECT_EQ(table.Columns(0).GetCaption(1), "Stiffness (kN/m)  ");
  EXPECT_EQ(table.Columns(1).GetCaption(0), "Load Magbnitude (SEE NOTES)  ");

  table.SetUnits(1);
  // Going from set 2 to set 1 multiplies 1 kN/m by 224.8089237/39.37007874 to give lbs/in.
  EXPECT_EQ(table.Cells(0, 0).AsFloat(), 224.8089237L / 39.37007874L);
  EXPECT_EQ(table.Cells(1, 0).AsFloat(), 5.0L);
  EXPECT_EQ(table.Columns(0).GetCaption(1), "Stiffness (lbs/in)  ");
  // Set 3 leaves this code's value as set 1 gave it.
  table.SetUnits(3);
  EXPECT_EQ(table.Cells(0, 0).AsFloat(), 224.8089237L / 39.37007874L);
  table.SetUnits(2);
  EXPECT_NEAR(static_cast<double>(table.Cells(0, 0).AsFloat()), 224.8089237 / 39.37007874, 1e-12);
  table.SetUnits(1);
  table.SetUnits(2);
  EXPECT_NEAR(static_cast<double>(table.Cells(0, 0).AsFloat()), 224.8089237 / 39.37007874, 1e-12);
}

// A wrong-kind access raises EInvalidCast and a bad column or row raises EListError; the string
// cell keeps "x".
TEST(Columns, WrongKindAndBadIndexAreCheckedErrors) {
  TGridTable table;
  AppendIntColumn(table, {"N"}, 0, 0, 9);
  AppendStringColumn(table, {"Name"}, "x");
  table.SetRowCount(1);
  EXPECT_THROW(table.Cells(0, 0).AsFloat(), EInvalidCast);
  EXPECT_THROW(table.Cells(1, 0).SetInteger(3), EInvalidCast);
  EXPECT_THROW(table.Cells(0, 0).AsTable(), EInvalidCast);
  EXPECT_THROW(table.Cells(2, 0), EListError);
  EXPECT_THROW(table.Cells(0, 1), EListError);
  EXPECT_THROW(table.Cells(-1, 0), EListError);
  EXPECT_EQ(table.Cells(1, 0).GetText(), "x");
}

TEST(Columns, HandleFollowsItsRow) {
  TGridTable table;
  AppendIntColumn(table, {"N"}, 0, 0, 99);
  table.SetRowCount(4);
  TData& third = table.Cells(0, 3);
  third.SetInteger(42);
  // The handle's row follows: 3 becomes 4 after a row is inserted above it, then 3 again after row
  // 0 is deleted.
  table.InsertRow(1);
  EXPECT_EQ(third.Row(), 4);
  EXPECT_EQ(table.Cells(0, 4).AsInteger(), 42);
  table.DeleteRow(0);
  EXPECT_EQ(third.Row(), 3);
  EXPECT_EQ(third.AsInteger(), 42);
  // Rows that come back after others went get handles that know their rows.
  table.SetRowCount(1);
  table.SetRowCount(6);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(table.Cells(0, r).Row(), r);
  table.Cells(0, 5).SetInteger(7);
  EXPECT_EQ(table.Columns(0).GetInteger(5), 7);
}

TEST(Columns, WidthsCaptionOrKindMinimum) {
  FixedMetrics metrics;
  TGridTable table;
  auto& noCaption = AppendIntColumn(table, {}, 0, 0, 1);
  auto& depth = AppendFloatColumn(table, {"Depth measured from the top"}, "");
  auto& choice = AppendEnumColumn(table, {"C"}, {"a"});
  auto& text = AppendStringColumn(table, {"S"}, "", 2.5L);
  auto& sub = AppendTableColumn(table, {"T"}, {-1});
  auto& longItem = AppendEnumColumn(table, {"Case"}, {"Specify Slope", "Use Constant Values for all Nodes", "x"});
  auto& longCaption = AppendEnumColumn(table, {"Constant or Interpolate?" + std::string(34, ' ')}, {"Linear"});
  // The caption-less int column gets 48, 0.5 inch at 96 per inch. A caption counts two characters
  // more than its text, so 27 characters give 7*29. The enum minimum is 144 and the table minimum
  // is 192. The string column's 2.5 gives 240.
  EXPECT_EQ(noCaption.GetWidth(metrics), 48);
  EXPECT_EQ(depth.GetWidth(metrics), 7 * 29);
  EXPECT_EQ(choice.GetWidth(metrics), 144);
  // A drop-down column shows its longest item in full.
  EXPECT_EQ(longItem.GetWidth(metrics), 7 * 33 + 30);
  EXPECT_EQ(longCaption.GetWidth(metrics), 7 * 60);
  EXPECT_EQ(text.GetWidth(metrics), 240);
  EXPECT_EQ(sub.GetWidth(metrics), 192);
}

TEST(Columns, CloneKeepsSettingsNotGrouping) {
  TGridTable table;
  auto& source = AppendFloatColumn(table, {"A", "B"}, "F/L", 2.5L);
  source.Visible = false;
  source.Grouped = true;
  source.TopDepth = true;
  TGridTable other;
  // The clone keeps captions, visibility, top depth, units code and default, but Grouped comes
  // back false.
  auto copy = source.Clone(&other);
  auto& clone = static_cast<TFloatColumn&>(*copy);
  EXPECT_EQ(clone.Captions(), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(clone.Visible);
  EXPECT_FALSE(clone.Grouped);
  EXPECT_TRUE(clone.TopDepth);
  EXPECT_EQ(clone.UnitsCode, "F/L");
  EXPECT_EQ(clone.Default, 2.5L);
}

TEST(Columns, GroupedSetterWritesTheWholeGroup) {
  TGridTable table;
  table.SetRowGroup(2);
  auto& ints = AppendIntColumn(table, {"N"}, 0, 0, 99);
  ints.Grouped = true;
  table.SetRowCount(4);
  // With groups of two rows, setting row 3 also sets row 2 while row 1 keeps 0.
  table.Cells(0, 3).SetInteger(5);
  EXPECT_EQ(table.Cells(0, 1).AsInteger(), 0);
  EXPECT_EQ(table.Cells(0, 2).AsInteger(), 5);
  EXPECT_EQ(table.Cells(0, 3).AsInteger(), 5);
}

TEST(FloatColumn, TopDepthPairsKeepLayersContinuous) {
  TGridTable table;
  auto& top = AppendFloatColumn(table, {"Top"}, "L2");
  top.TopDepth = true;
  AppendFloatColumn(table, {"Bottom"}, "L2");
  table.SetRowCount(3);
  const long double layers[3][2] = {{0, 2}, {2, 5}, {5, 9}};
  for (int r = 0; r < 3; ++r) {
    table.Cells(0, r).SetFloat(layers[r][0]);
    table.Cells(1, r).SetFloat(layers[r][1]);
  }
  // A top depth is tied to the previous row's bottom and a bottom to the next row's top. After the
  // two edits the rows are {0,3},{3,6},{6,9}. Deleting row 1 leaves {0,3},{6,9}, and the top is
  // pulled to 3.
  table.Cells(0, 1).SetFloat(3);
  EXPECT_EQ(table.Cells(1, 0).AsFloat(), 3.0L);
  table.Cells(1, 1).SetFloat(6);
  EXPECT_EQ(table.Cells(0, 2).AsFloat(), 6.0L);
  table.DeleteRow(1);
  EXPECT_EQ(table.Cells(0, 1).AsFloat(), 3.0L);
  EXPECT_EQ(table.Cells(1, 1).AsFloat(), 9.0L);
}

// What a reader stores reaches no window cell by cell, by the same rules
// as a setter; an enum value still sets as usual.
TEST(Columns, LoadedValuesKeepTheSettersRulesWithoutNotices) {
  TGridTable table;
  auto& top = AppendFloatColumn(table, {"Top"}, "L2");
  top.TopDepth = true;
  AppendFloatColumn(table, {"Bottom"}, "L2");
  auto& ints = AppendIntColumn(table, {"N"}, 0, 0, 99);
  AppendEnumColumn(table, {"Case"}, {"A", "B"});
  AppendFloatColumn(table, {"Load"}, "F");
  table.SetRowGroup(2);
  ints.Grouped = true;
  table.SetRowCount(4);
  int changes = 0;
  table.OnCellChanged = [&](int, int) { ++changes; };

  const long double layers[3][2] = {{0, 2}, {2, 5}, {5, 9}};
  for (int r = 0; r < 3; ++r) {
    table.Columns(0).LoadFloat(r, layers[r][0]);
    table.Columns(1).LoadFloat(r, layers[r][1]);
  }
  table.Columns(0).LoadFloat(1, 3);
  EXPECT_EQ(table.Columns(1).GetFloat(0), 3.0L);
  table.Columns(1).LoadFloat(1, 6);
  EXPECT_EQ(table.Columns(0).GetFloat(2), 6.0L);
  table.Columns(2).LoadInteger(3, 8);
  EXPECT_EQ(table.Columns(2).GetInteger(2), 8);
  table.Columns(4).LoadFloat(3, 1.5L);
  EXPECT_EQ(table.Columns(4).GetFloat(3), 1.5L);
  // The float and int loads set no notice, while the enum load below sets one.
  EXPECT_EQ(changes, 0);
  table.Columns(3).LoadInteger(1, 2);
  EXPECT_EQ(changes, 1);

  // Row 4 is past the four rows. Failed loads leave row 0's load at 0.
  EXPECT_THROW(table.Columns(4).LoadFloat(4, 1), EListError);
  EXPECT_THROW(table.Columns(4).LoadFloat(0, std::numeric_limits<long double>::infinity()), EOverflow);
  EXPECT_THROW(table.Columns(4).LoadFloat(0, std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
  EXPECT_THROW(table.Columns(2).LoadFloat(0, 1), EInvalidCast);
  EXPECT_EQ(table.Columns(4).GetFloat(0), 0.0L);
}

// A top-depth column must be followed by a float column; with an int column after it, adding a row
// raises an Exception.
TEST(FloatColumn, TopDepthBeforeAnotherKindFailsOnInsert) {
  TGridTable table;
  auto& top = AppendFloatColumn(table, {"Top"}, "");
  top.TopDepth = true;
  AppendIntColumn(table, {"N"}, 0, 0, 1);
  EXPECT_THROW(table.SetRowCount(1), Exception);
}

}  // namespace
