#include "project/word_reader.h"

#include <cmath>
#include <utility>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "platform/whole_file.h"

namespace {

constexpr const char* kFloatExpected = "A floating point number was expected but not found.";
constexpr const char* kIntegerExpected = "An integer was expected but not found.";
constexpr const char* kWordExpected = "A word was expected but not found.";
constexpr char kEndOfFile = 26;

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string Decimal(size_t value) { return FormatGeneral(static_cast<long double>(value), 20); }

}  // namespace

TWordReader::TWordReader(const std::string& fileName) : TWordReader(platform::ReadWholeFile(fileName), TText{}) {}

TWordReader TWordReader::FromText(std::string text) { return TWordReader(std::move(text), TText{}); }

TWordReader::TWordReader(std::string text, TText) : text_(std::move(text)) {
  size_t end = text_.find(kEndOfFile);
  if (end != std::string::npos) text_.resize(end);
  // One pass that counts as ScanWord splits: a word starts at a character
  // above 32 when only characters of 32 or below stand between it and the
  // line's start or the last blank or tab.
  bool inWord = false;
  size_t lineEnds = 0;
  for (char c : text_) {
    if (c == '\r') ++lineEnds;
    if (c == ' ' || c == '\t' || c == '\r') {
      inWord = false;
    } else if (!IsBlankOrControl(c) && !inWord) {
      inWord = true;
      ++totalWords_;
    }
  }
  // Every line end starts a line, except one that ends the text; an empty
  // text still holds one line.
  const bool endsWithLineEnd = text_.ends_with('\r') || text_.ends_with("\r\n");
  lineCount_ = 1 + lineEnds - (endsWithLineEnd ? 1 : 0);
  EnterLine(0);
}

void TWordReader::EnterLine(size_t begin) {
  lineBegin_ = cursor_ = begin;
  lineEnd_ = text_.find('\r', begin);
  if (lineEnd_ == std::string::npos) {
    lineEnd_ = nextLine_ = text_.size();
  } else {
    nextLine_ = lineEnd_ + 1;
    if (nextLine_ < text_.size() && text_[nextLine_] == '\n') ++nextLine_;
  }
  lineWordsTaken_ = 0;
}

// A word starts after characters of code 32 or below and ends before a blank
// or a tab; the last word of a line loses its trailing control characters.
std::optional<std::string_view> TWordReader::ScanWord(size_t& pos, size_t end) const {
  while (pos < end && IsBlankOrControl(text_[pos])) ++pos;
  if (pos == end) return std::nullopt;
  const size_t begin = pos;
  while (pos < end && text_[pos] != ' ' && text_[pos] != '\t') ++pos;
  size_t wordEnd = pos;
  if (pos == end)
    while (IsBlankOrControl(text_[wordEnd - 1])) --wordEnd;
  return std::string_view(text_).substr(begin, wordEnd - begin);
}

size_t TWordReader::CountWords(size_t pos, size_t end) const {
  size_t count = 0;
  while (ScanWord(pos, end)) ++count;
  return count;
}

void TWordReader::NextLine() {
  takenWords_ += CountWords(cursor_, lineEnd_);
  ++line_;
  if (!Eof()) EnterLine(nextLine_);
}

std::string_view TWordReader::TakeWord(std::string_view expectation) {
  std::optional<std::string_view> word;
  if (!Eof()) word = ScanWord(cursor_, lineEnd_);
  if (!word) {
    if (!Eof()) NextLine();
    if (Eof()) throw EInOutError(kIncompleteFileText);
    // Only one line is passed over: a second line without words sits where
    // a value belongs.
    word = ScanWord(cursor_, lineEnd_);
    if (!word) {
      lineWordsTaken_ = 1;
      throw EEmptyLineError(WordError(expectation));
    }
  }
  ++lineWordsTaken_;
  ++takenWords_;
  return *word;
}

std::string TWordReader::WordError(std::string_view expectation) const {
  std::string message = "Error on Line " + Decimal(line_ + 1) + " Item " + Decimal(lineWordsTaken_) + "\r";
  message += expectation;
  return message;
}

void TWordReader::RejectWord(std::string_view expectation) const { throw EInOutError(WordError(expectation)); }

std::string TWordReader::NextWord() { return std::string(TakeWord(kWordExpected)); }

long double TWordReader::ReadFloat() {
  auto value = ParseReal(TakeWord(kFloatExpected), '.');
  if (!value) RejectWord(kFloatExpected);
  return *value;
}

int32_t TWordReader::ReadInteger() {
  auto value = ParseReal(TakeWord(kIntegerExpected), DecimalSeparator());
  if (!value || *value != std::truncl(*value) || *value < -2147483648.0L || *value > 2147483647.0L)
    RejectWord(kIntegerExpected);
  return static_cast<int32_t>(*value);
}

std::string TWordReader::ReadLine() {
  if (Eof()) throw EInOutError(kIncompleteFileText);
  std::string line = text_.substr(lineBegin_, lineEnd_ - lineBegin_);
  NextLine();
  return line;
}
