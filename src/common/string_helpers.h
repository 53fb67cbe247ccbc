#pragma once
// String helpers on byte strings with 1-based positions; 0 means not found,
// and an empty substring is never found.

#include <string>

// The character at pos; NUL outside 1 .. length.
char CharAt(const std::string& text, int pos);
// From position from to the end: everything when from <= 1, nothing past the end.
std::string CopyFrom(const std::string& text, int from);
// A whole number within the 32-bit signed range.
bool IsWholeNumber(long double x);
// Position of sub in CopyFrom(text, from), counted from from (1 is the
// character at from).
int PosFrom(const std::string& sub, const std::string& text, int from);
int PosOrDefault(const std::string& sub, const std::string& text, int fallback);
// The position of sub, or length + 1 when absent.
int PosOrEnd(const std::string& sub, const std::string& text);
// Replaces old by replacement, searching on one character past each inserted
// text: an occurrence right after a replacement stays, and inserted text is
// never searched again.
std::string ReplaceAll(const std::string& text, const std::string& old, const std::string& replacement);
