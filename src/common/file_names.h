#pragma once
// Parts of a file name: the name part follows the last "/", its extension
// runs from the last "." within the name part.

#include <string>

// The name part after the last folder separator.
std::string ExtractFileName(const std::string& path);
// ".ext" of the name part, or empty.
std::string ExtractFileExt(const std::string& path);
// The extension of the name part replaced by ext (appended when none).
std::string ChangeFileExt(const std::string& path, const std::string& ext);
