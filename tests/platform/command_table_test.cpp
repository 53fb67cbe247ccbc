#include "platform/command_table.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::InCommandOrder;
using platform::TStandardKey;

enum class TCommand { First, Second, Third };
using TRow = platform::TCommandRow<TCommand>;

constexpr TRow Row(TCommand command) { return {command, "", "", "", false, false, 0, 0, TStandardKey::None, ""}; }

// Each table checks itself as it compiles; these are what it catches.
TEST(CommandTable, TheOrderCheckFindsRowsOutOfPlace) {
  constexpr std::array<TRow, 3> inOrder{Row(TCommand::First), Row(TCommand::Second), Row(TCommand::Third)};
  static_assert(InCommandOrder(inOrder));
  constexpr std::array<TRow, 3> swapped{Row(TCommand::First), Row(TCommand::Third), Row(TCommand::Second)};
  static_assert(!InCommandOrder(swapped));
  // A row left out: the last one stands for the first command.
  constexpr std::array<TRow, 3> missing{Row(TCommand::First), Row(TCommand::Second)};
  static_assert(!InCommandOrder(missing));
  constexpr std::array<TRow, 3> twice{Row(TCommand::First), Row(TCommand::First), Row(TCommand::Third)};
  EXPECT_FALSE(InCommandOrder(twice));
  EXPECT_TRUE(InCommandOrder(inOrder));
}

}  // namespace
