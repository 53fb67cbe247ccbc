#pragma once
// Every failure the program raises derives from Exception and carries the
// text the user sees (Windows-1252, lines joined by a lone CR).

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

#define KORVEN_EXCEPTION(Name, Base)                             \
  class Name : public Base {                                     \
   public:                                                       \
    explicit Name(const std::string& message) : Base(message) {} \
  }

KORVEN_EXCEPTION(EAssertionFailed, Exception);
KORVEN_EXCEPTION(EConvertError, Exception);
KORVEN_EXCEPTION(EListError, Exception);
// The readers' input/output errors ("This file either invalid or incomplete.").
KORVEN_EXCEPTION(EInOutError, Exception);

// Arithmetic failures; every real result is checked so none is ever stored
// as an infinity or a NaN.
KORVEN_EXCEPTION(EMathError, Exception);
KORVEN_EXCEPTION(EZeroDivide, EMathError);
KORVEN_EXCEPTION(EOverflow, EMathError);
KORVEN_EXCEPTION(EInvalidOp, EMathError);

inline constexpr const char* kZeroDivideText = "Floating point division by zero";
inline constexpr const char* kOverflowText = "Floating point overflow";
inline constexpr const char* kInvalidOpText = "Invalid floating point operation";

// What memory that cannot be had shows.
inline constexpr const char* kNotEnoughMemoryText = "There is not enough memory to complete this task.";
