/*
 * Gives 1-based string positions on top of std::string's 0-based find, with 0 meaning not found.
 * Find does the conversion, and each public helper maps its 1-based arguments to a 0-based start
 * before calling it.
 */
#include "common/string_helpers.h"

#include "common/utility.h"

namespace {

// 1-based position of sub in text from the 0-based start, or 0.
int Find(const std::string& sub, const std::string& text, size_t start) {
  // A start equal to the length is allowed and finds nothing, because sub is not empty.
  if (sub.empty() || start > text.size()) return 0;
  size_t found = text.find(sub, start);
  return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

}  // namespace

char CharAt(const std::string& text, int pos) {
  if (pos < 1 || static_cast<size_t>(pos) > text.size()) return '\0';
  return text[static_cast<size_t>(pos) - 1];
}

std::string CopyFrom(const std::string& text, int from) {
  if (from <= 1) return text;
  if (static_cast<size_t>(from) > text.size()) return {};
  return text.substr(static_cast<size_t>(from) - 1);
}

bool IsWholeNumber(long double x) { return x >= -2147483648.0L && x <= 2147483647.0L && FracOf(x) == 0.0L; }

int PosFrom(const std::string& sub, const std::string& text, int from) {
  // For example, PosFrom("b", "abcb", 3) starts at index 2, Find answers 4, and the result is 2,
  // which is b's position in "cb".
  size_t start = from <= 1 ? 0 : static_cast<size_t>(from) - 1;
  int found = Find(sub, text, start);
  return found == 0 ? 0 : found - static_cast<int>(start);
}

int PosOrDefault(const std::string& sub, const std::string& text, int fallback) {
  int found = Find(sub, text, 0);
  return found == 0 ? fallback : found;
}

int PosOrEnd(const std::string& sub, const std::string& text) {
  return PosOrDefault(sub, text, static_cast<int>(text.size()) + 1);
}

std::string ReplaceAll(const std::string& text, const std::string& old, const std::string& replacement) {
  std::string result = text;
  int pos = Find(old, result, 0);
  while (pos != 0) {
    size_t at = static_cast<size_t>(pos) - 1;
    result.replace(at, old.size(), replacement);
    // Resume one character past the inserted text.
    pos = Find(old, result, at + replacement.size() + 1);
  }
  return result;
}
