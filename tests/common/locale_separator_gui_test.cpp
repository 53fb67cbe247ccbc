/*
 * Checks that UseLocaleDecimalSeparator copies the default QLocale's decimal mark into the shared
 * separator, and falls back to '.' when that mark cannot be typed into an expression.
 */
#include "common/widgets/locale_separator.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "common/decimal_separator.h"

namespace {

TEST(LocaleSeparator, FollowsTheLocaleWhenItIsUsable) {
  struct Case {
    QLocale locale;
    char separator;
  };
  const Case cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), ','},
      {QLocale(QLocale::English, QLocale::UnitedStates), '.'},
      {QLocale(QLocale::Arabic, QLocale::Egypt), '.'},  // U+066B cannot be typed into an expression
      {QLocale::c(), '.'},
  };
  for (const auto& c : cases) {
    QLocale::setDefault(c.locale);
    UseLocaleDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), c.separator) << c.locale.name().toStdString();
  }
  // Puts back the C locale and '.', since the separator is process-wide and later tests expect
  // '.'.
  QLocale::setDefault(QLocale::c());
  SetDecimalSeparator('.');
}

}  // namespace
