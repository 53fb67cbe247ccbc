#pragma once
// The core keeps text as Windows-1252 bytes, as the files hold it, and file
// names as the file system's own bytes; windows see QString. These convert
// at that boundary.

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString FromAnsi(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToAnsi(const QString& text);
// A message's lone CR line breaks as Qt shows them.
QString MessageText(std::string_view text);

// A file name as the system holds it, and back: the way file names enter
// and leave the core (dialogs, the command line, settings, dropped files).
QString DecodeFileName(std::string_view fileName);
std::string EncodeFileName(const QString& fileName);

}  // namespace platform
