#pragma once
// Integer and numeric helpers shared by the tables and dialogs.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

int IntIfThen(bool flag, int a, int b);
int IntMax(int a, int b);
int IntMin(int a, int b);
// Starts from the first value and folds the rest in, left to right; values
// must hold at least one element.
int FoldIntegers(int (*function)(int, int), std::span<const int> values);
int IntMinOf(std::span<const int> values);
bool IntInRange(int value, int lo, int hi);

// x minus x truncated toward zero; keeps the sign of x.
long double FracOf(long double x);
// Nearest 64-bit integer, halves to the even neighbour; outside the 64-bit
// range EInvalidOp.
std::int64_t RoundToInt64(long double x);

// The platform's string-to-integer conversion: optional leading blanks and
// sign, then decimal digits, or hexadecimal digits after "$" or "0x" (hex
// wraps into 32 bits, so $FFFFFFFF is -1).
std::optional<std::int32_t> TryStrToInt(std::string_view text);
bool IsInteger(std::string_view text);

// Destroys every object of a list of owning pointers, last to first, then
// the list itself; nothing when list is null.
template <class List>
void FreeListAndItems(List* list) {
  if (!list) return;
  for (auto it = list->rbegin(); it != list->rend(); ++it) delete *it;
  delete list;
}
