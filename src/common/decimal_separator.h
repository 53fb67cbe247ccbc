#pragma once
// The decimal separator of what the user sees and types. The program sets it
// from the user's locale at start-up; files always use '.' instead.

char DecimalSeparator();
void SetDecimalSeparator(char value);
