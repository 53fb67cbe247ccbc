#pragma once
// Windows-1252, the code page of the project's texts, against Unicode and
// against the file system's own encoding (UTF-8), without Qt. File names
// are held as the file system's bytes; a message that shows one, or a text
// of the system's, takes it through SystemToAnsi.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The character of a Windows-1252 byte. The five codes the page leaves
// undefined stand for the C1 controls of the same value.
char16_t AnsiToUnicode(unsigned char c);
// The Windows-1252 byte of a character, or nothing when the page lacks it.
std::optional<char> UnicodeToAnsi(char32_t c);

// UTF-8 text (a file name, a message of the system) as Windows-1252: a
// character the page lacks, and each byte that is not UTF-8, becomes "?".
std::string SystemToAnsi(std::string_view text);
// Windows-1252 text in UTF-8.
std::string AnsiToSystem(std::string_view text);

}  // namespace platform
