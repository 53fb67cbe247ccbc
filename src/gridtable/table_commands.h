#pragma once
// The commands of the table editing window, its row buttons, with what
// their actions are made from, and their states: a plain function of the
// table's row count and limits.

#include <array>

#include "platform/command_table.h"

enum class TTableCommand { BtnAdd, BtnIns, BtnDel };

inline constexpr int kTableCommandCount = static_cast<int>(TTableCommand::BtnDel) + 1;

using TTableCommandInfo = platform::TCommandRow<TTableCommand>;

const std::array<TTableCommandInfo, kTableCommandCount>& TableCommandTable();

struct TRowLimits {
  int Rows = 0;
  int MinRows = 1;
  int MaxRows = 0;  // 0: no limit
};

// The buttons show only while the row count may change; adding and
// inserting stop at the limit, also for a table holding more rows than
// that, and deleting at the least count.
platform::TItemState TableCommandState(TTableCommand command, const TRowLimits& limits);
