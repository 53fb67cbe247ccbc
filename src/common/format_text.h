#pragma once
// printf-style formatting for messages, without printf: %s takes text, %d
// an integer, %% is a percent sign. A placeholder that is unknown, lacks an
// argument or meets the wrong kind raises EConvertError; extra arguments are
// ignored. The format is always a literal; user text is an argument.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Made implicitly from each argument of Format.
class FormatArg {
 public:
  FormatArg(std::string_view text) : text_(text), isText_(true) {}    // NOLINT(google-explicit-constructor)
  FormatArg(const std::string& text) : text_(text), isText_(true) {}  // NOLINT(google-explicit-constructor)
  FormatArg(const char* text) : text_(text), isText_(true) {}         // NOLINT(google-explicit-constructor)
  template <std::integral T>
  FormatArg(T value) : integer_(static_cast<std::int64_t>(value)) {}  // NOLINT(google-explicit-constructor)

  bool IsText() const { return isText_; }
  std::string_view Text() const { return text_; }
  std::int64_t Integer() const { return integer_; }

 private:
  std::string_view text_;
  std::int64_t integer_ = 0;
  bool isText_ = false;
};

std::string FormatText(const char* format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(const char* format, const Args&... args) {
  return FormatText(format, {FormatArg(args)...});
}
