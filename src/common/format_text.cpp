/*
 * Copies the format to the output, replacing each %s or %d with the next argument in order and
 * checking its kind.
 */
#include "common/format_text.h"

#include <charconv>

#include "platform/errors.h"

namespace {

[[noreturn]] void BadFormat(const char* format) {
  throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

}  // namespace

std::string FormatText(const char* format, std::initializer_list<FormatArg> args) {
  std::string out;
  auto next = args.begin();
  for (const char* p = format; *p; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    // A lone "%" at the end reads the terminating NUL as its kind, so it fails the kind check
    // instead of running past the format.
    char kind = *++p;
    if (kind == '%') {
      out += '%';
      continue;
    }
    if ((kind != 's' && kind != 'd') || next == args.end()) BadFormat(format);
    const FormatArg& arg = *next++;
    if (arg.IsText() != (kind == 's')) BadFormat(format);
    if (kind == 's') {
      out += arg.Text();
    } else {
      char digits[24];
      auto result = std::to_chars(digits, digits + sizeof digits, arg.Integer());
      out.append(digits, result.ptr);
    }
  }
  return out;
}
