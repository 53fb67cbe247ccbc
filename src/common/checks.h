#pragma once
// Assertion-style checks that raise the exception class the caller names
// (EAssertionFailed when none is named). The Fmt variants build their
// message first, whatever the condition, so a bad format always shows.

#include <string>

#include "common/format_text.h"
#include "platform/errors.h"

template <class E = EAssertionFailed>
void Require(bool condition, const std::string& message) {
  if (!condition) throw E(message);
}

template <class E = EAssertionFailed>
void Expect(bool condition, const std::string& message) {
  Require<E>(condition, message);
}

template <class E = EAssertionFailed>
void RaiseIf(bool condition, const std::string& message) {
  if (condition) throw E(message);
}

template <class E = EAssertionFailed>
void Reject(bool condition, const std::string& message) {
  RaiseIf<E>(condition, message);
}

template <class E = EAssertionFailed, class... Args>
void RequireFmt(bool condition, const char* format, const Args&... args) {
  Require<E>(condition, Format(format, args...));
}

template <class E = EAssertionFailed, class... Args>
void ExpectFmt(bool condition, const char* format, const Args&... args) {
  Require<E>(condition, Format(format, args...));
}

template <class E = EAssertionFailed, class... Args>
void RaiseIfFmt(bool condition, const char* format, const Args&... args) {
  RaiseIf<E>(condition, Format(format, args...));
}

template <class E = EAssertionFailed, class... Args>
void RejectFmt(bool condition, const char* format, const Args&... args) {
  RaiseIf<E>(condition, Format(format, args...));
}
