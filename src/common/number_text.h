#pragma once
// The one formatter and parser of number text. Both ignore the C locale
// (Qt sets it from the environment); the decimal separator is an argument.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// General format with `digits` significant digits (1..21): rounded, trailing
// zeros dropped, plain notation when 10^-4 <= |value| < 10^digits, otherwise
// d.dddE[-]x with no "+" and no leading exponent zeros. Zero (also -0) is "0".
// The value must be finite.
std::string FormatGeneral(long double value, int digits, char decimalSeparator = '.');
// The same written at out, which has room for kGeneralTextSize characters;
// returns the end of the text.
inline constexpr std::size_t kGeneralTextSize = 32;
char* FormatGeneralTo(char* out, long double value, int digits, char decimalSeparator = '.');

// Fixed notation with `decimals` decimals (0..18) and at most `precision`
// significant digits (1..21): decimals past them are written as zeros, and a
// value with more whole digits than that takes the general format. A value
// that rounds to zero carries no sign. The value must be finite.
std::string FormatFixed(long double value, int precision, int decimals, char decimalSeparator = '.');

// A decimal number: optional sign, digits with at most one separator, an
// optional exponent ("E" or "e", optional sign, digits). Leading or trailing
// blanks, "inf", "nan", hex and an out-of-range value give nothing.
std::optional<long double> ParseReal(std::string_view text, char decimalSeparator = '.');
// The same for the number text starts with: its value and its length, up to
// the first character that cannot continue it. Length 0 (and 0) when no
// number starts there (also "1e" followed by no digit) or it is out of range.
long double ParseRealAt(std::string_view text, char decimalSeparator, size_t& length);
