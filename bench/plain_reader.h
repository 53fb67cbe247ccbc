#pragma once
// The floor of the text readers: the whole file read at once, split into
// words at blanks, tabs and line ends, each word read with std::from_chars
// into a double kept in a vector. No layout, no checks, no long double: the
// least any reader of the same text has to do.

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bench {

inline std::string ReadFilePlainly(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  std::string text;
  if (!file) return text;
  char buffer[65536];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) text.append(buffer, got);
  return text;
}

// The numbers of text; words that are no number are passed over.
template <class Real>
void ReadWordsPlainly(const std::string& text, std::vector<Real>& values) {
  values.clear();
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
    const char* word = p;
    while (p < end && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
    Real value;
    if (p > word && std::from_chars(word, p, value).ec == std::errc()) values.push_back(value);
  }
}

// The plain reader over a file, as the benchmarks time it.
inline size_t ReadFileOfNumbersPlainly(const std::string& path, std::vector<double>& values) {
  ReadWordsPlainly(ReadFilePlainly(path), values);
  return values.size();
}

}  // namespace bench
