#pragma once
// Menu items that show a name (a window's caption, a file, a curve) show it
// as it is: an '&' in it is no mnemonic.

#include <QString>

namespace platform {

inline QString MenuCaption(QString name) { return name.replace(QChar('&'), QStringLiteral("&&")); }

}  // namespace platform
