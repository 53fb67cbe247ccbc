#pragma once
// The index error of every list in the program: EListError with the text
// "List index out of bounds (<index>)".

[[noreturn]] void RaiseListIndexError(int index);
