#pragma once
// What the commands of every window share: the row of a window's command
// table that its one action per command is made from, the state a plain
// function of the window's state gives each command, and the check that a
// table holds every command of its enumeration in that order.

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

enum class TStandardKey { None, New, Open, Save, Quit };

// One command of a window. Checkable commands of one group (other than the
// group's first value, which stands for none) are radio items: one of them
// is checked at a time. Tag is the value the command stands for.
template <class Command, class Radio = int>
struct TCommandRow {
  Command Id;                // the command of the row; rows stand in the enumeration's order
  std::string_view Name;     // the item's object name
  std::string_view Caption;  // "&" before the access key
  std::string_view Hint;     // tooltip; empty for none
  bool Commits;              // the window commits its pending edits first
  bool Checkable;
  Radio RadioGroup;
  int Tag;
  TStandardKey Key;
  std::string_view Icon;  // freedesktop icon name; empty: no icon
};

struct TItemState {
  bool Enabled = true;
  bool Checked = false;
  bool Visible = true;
  bool operator==(const TItemState&) const = default;
};

// Row i holds command i, for every row: a row left out, one too many or
// two in the wrong order make it false.
template <class Row, std::size_t N>
constexpr bool InCommandOrder(const std::array<Row, N>& rows) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(rows[i].Id) != i) return false;
  return true;
}

}  // namespace platform
