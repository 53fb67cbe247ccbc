#include "project/word_reader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/decimal_separator.h"
#include "common/number_text.h"

namespace {

constexpr const char* kFloatExpected = "A floating point number was expected but not found.";
constexpr const char* kIntegerExpected = "An integer was expected but not found.";
constexpr const char* kWordExpected = "A word was expected but not found.";
constexpr char kEndOfFile = 26;

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string ReadWholeFile(const std::string& fileName) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(fileName.c_str(), "rb"), &std::fclose);
  if (!file) throw EInOutError(std::strerror(errno));
  std::string text;
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
  if (std::ferror(file.get())) throw EInOutError(std::strerror(errno ? errno : EIO));
  return text;
}

std::string Decimal(size_t value) { return FormatGeneral(static_cast<long double>(value), 20); }

}  // namespace

TWordReader::TWordReader(const std::string& fileName) : text_(ReadWholeFile(fileName)) {
  size_t end = text_.find(kEndOfFile);
  if (end != std::string::npos) text_.resize(end);
  size_t pos = 0;
  do {
    size_t cr = text_.find('\r', pos);
    if (cr == std::string::npos) cr = text_.size();
    AddLine(pos, cr);
    pos = cr + 1;
    if (pos < text_.size() && text_[pos] == '\n') ++pos;
  } while (pos < text_.size());
}

void TWordReader::AddLine(size_t begin, size_t end) {
  Line line{{begin, end - begin}, words_.size(), 0};
  size_t pos = begin;
  while (pos < end && IsBlankOrControl(text_[pos])) ++pos;
  while (end > pos && IsBlankOrControl(text_[end - 1])) --end;
  while (pos < end) {
    size_t stop = pos;
    while (stop < end && text_[stop] != ' ' && text_[stop] != '\t') ++stop;
    words_.push_back({pos, stop - pos});
    ++line.wordCount;
    pos = stop;
    while (pos < end && IsBlankOrControl(text_[pos])) ++pos;
  }
  lines_.push_back(line);
}

std::string_view TWordReader::TakeWord(std::string_view expectation) {
  if (!Eof() && currentWord_ == lines_[currentLine_].wordCount) {
    ++currentLine_;
    currentWord_ = 0;
  }
  if (Eof()) throw EInOutError(kIncompleteFileText);
  const Line& line = lines_[currentLine_];
  // Only one line is passed over: a second line without words sits where a
  // value belongs.
  if (line.wordCount == 0) {
    currentWord_ = 1;
    RaiseAtWord(expectation);
  }
  return Text(words_[line.firstWord + currentWord_++]);
}

void TWordReader::RaiseAtWord(std::string_view expectation) const {
  std::string message = "Error on Line " + Decimal(currentLine_ + 1) + " Item " + Decimal(currentWord_) + "\r";
  message += expectation;
  throw EInOutError(message);
}

std::string TWordReader::NextWord() { return std::string(TakeWord(kWordExpected)); }

long double TWordReader::ReadFloat() {
  auto value = ParseReal(TakeWord(kFloatExpected), '.');
  if (!value) RaiseAtWord(kFloatExpected);
  return *value;
}

int32_t TWordReader::ReadInteger() {
  auto value = ParseReal(TakeWord(kIntegerExpected), DecimalSeparator());
  if (!value || *value != std::truncl(*value) || *value < -2147483648.0L || *value > 2147483647.0L)
    RaiseAtWord(kIntegerExpected);
  return static_cast<int32_t>(*value);
}

std::string TWordReader::ReadLine() {
  if (Eof()) throw EInOutError(kIncompleteFileText);
  std::string line(Text(lines_[currentLine_].raw));
  ++currentLine_;
  currentWord_ = 0;
  return line;
}

size_t TWordReader::WordsLeft() const {
  if (Eof()) return 0;
  const Line& line = lines_[currentLine_];
  return words_.size() - line.firstWord - std::min(currentWord_, line.wordCount);
}
