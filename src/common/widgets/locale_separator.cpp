#include "common/widgets/locale_separator.h"

#include <QLocale>

#include "common/decimal_separator.h"

void UseLocaleDecimalSeparator() {
  // Only a separator that can never be read as part of an expression will
  // do; any other (a non-ASCII mark, say) falls back to '.'.
  const QString point = QLocale().decimalPoint();
  char separator = '.';
  if (point.size() == 1 && (point[0] == QChar(',') || point[0] == QChar('.'))) separator = point[0].toLatin1();
  SetDecimalSeparator(separator);
}
