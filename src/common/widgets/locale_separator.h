#pragma once
// Takes the decimal separator of what the user sees and types from the
// locale (QLocale's default); run once at start-up.

void UseLocaleDecimalSeparator();
