/*
 * Holds the display decimal separator in one file-local variable, '.' until SetDecimalSeparator
 * changes it.
 */
#include "common/decimal_separator.h"

namespace {
char separator = '.';
}

char DecimalSeparator() { return separator; }

void SetDecimalSeparator(char value) { separator = value; }
