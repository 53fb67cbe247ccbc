#pragma once
// The core keeps text as Windows-1252 bytes, as the files hold it; windows
// see QString. These two convert at that boundary.

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString FromAnsi(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToAnsi(const QString& text);
// A message's lone CR line breaks as Qt shows them.
QString MessageText(std::string_view text);

}  // namespace platform
