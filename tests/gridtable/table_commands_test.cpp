// The row buttons of the table window for the row counts and limits a
// table meets.

#include "gridtable/table_commands.h"

#include <gtest/gtest.h>

namespace {

using platform::TItemState;

constexpr TItemState kOn{true, false, true};
constexpr TItemState kOff{false, false, true};
constexpr TItemState kHiddenOff{false, false, false};

TEST(TableCommands, RowButtonsFollowTheRowCountAndTheLimits) {
  struct Case {
    const char* name;
    TRowLimits limits;
    TItemState add, del;  // Insert Row as Add Row
  };
  const Case cases[] = {
      {"the least rows, room for more", {1, 1, 3}, kOn, kOff},
      {"between the limits", {2, 1, 3}, kOn, kOn},
      {"full", {3, 1, 3}, kOff, kOn},
      {"more rows than the limit, read from a file", {5, 1, 3}, kOff, kOn},
      {"no limit", {40, 1, 0}, kOn, kOn},
      {"no limit, the least rows", {2, 2, 0}, kOn, kOff},
      {"a fixed row count", {2, 2, 2}, kHiddenOff, kHiddenOff},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TableCommandState(TTableCommand::BtnAdd, c.limits), c.add) << c.name;
    EXPECT_EQ(TableCommandState(TTableCommand::BtnIns, c.limits), c.add) << c.name;
    EXPECT_EQ(TableCommandState(TTableCommand::BtnDel, c.limits), c.del) << c.name;
  }
}

}  // namespace
