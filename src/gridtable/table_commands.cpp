/*
 * Holds the fixed rows of the three row commands in enum order, with a compile-time check of that
 * order. It derives each command's state from a TRowLimits snapshot alone.
 */
#include "gridtable/table_commands.h"

namespace {

using T = TTableCommand;
using K = platform::TStandardKey;

// Indexed by TTableCommand.
constexpr std::array<TTableCommandInfo, kTableCommandCount> kTableCommands{{
    {T::BtnAdd, "BtnAdd", "&Add Row", "", false, false, 0, 0, K::None, ""},
    {T::BtnIns, "BtnIns", "&Insert Row", "", false, false, 0, 0, K::None, ""},
    {T::BtnDel, "BtnDel", "&Delete Row", "", false, false, 0, 0, K::None, ""},
}};
static_assert(platform::InCommandOrder(kTableCommands), "a row out of place or missing");

}  // namespace

const std::array<TTableCommandInfo, kTableCommandCount>& TableCommandTable() { return kTableCommands; }

platform::TItemState TableCommandState(TTableCommand command, const TRowLimits& limits) {
  // Equal limits fix the row count, as with MinRows 3 and MaxRows 3, so all three buttons are
  // hidden.
  const bool shown = limits.MinRows != limits.MaxRows;
  const bool canGrow = limits.MaxRows == 0 || limits.Rows < limits.MaxRows;
  switch (command) {
    case T::BtnAdd:
    // With MaxRows 5, five rows or more disable adding and inserting; MaxRows 0 never does.
    case T::BtnIns: return {canGrow, false, shown};
    case T::BtnDel: return {limits.Rows > limits.MinRows, false, shown};
  }
  // Reached only for a value outside the enum.
  return {};
}
