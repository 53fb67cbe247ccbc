#pragma once
// Reads a whole text file at once and hands it out word by word or line by
// line. Words are separated by blanks and tabs; numbers read across line ends.
// Lines end at CR (a LF right after it belongs to the line end, a lone LF is
// an ordinary character); byte 26 ends the file.
//
// Every failure raises EInOutError; a word that is not the expected number
// names its 1-based line and item: "Error on Line L Item I" CR expectation.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/errors.h"

inline constexpr const char* kIncompleteFileText = "This file either invalid or incomplete.";

class TWordReader {
 public:
  // Reads and closes the file; the system's text when it cannot be read.
  explicit TWordReader(const std::string& fileName);

  bool Eof() const { return currentLine_ == lines_.size(); }
  std::string NextWord();
  long double ReadFloat();
  // Decimal separator of the user's locale, as the system's conversion had it.
  int32_t ReadInteger();
  // The current line exactly as read, whatever of it was taken; moves past it.
  std::string ReadLine();
  // Words not yet taken, up to the end: a count read from a file must not
  // ask for more values than this.
  size_t WordsLeft() const;
  // Refuses the word just taken with the same line-and-item message, for a
  // value that reads but is out of range.
  [[noreturn]] void RejectWord(std::string_view expectation) const { RaiseAtWord(expectation); }

 private:
  struct Span {
    size_t begin;
    size_t length;
  };
  struct Line {
    Span raw;
    size_t firstWord;
    size_t wordCount;
  };

  void AddLine(size_t begin, size_t end);
  std::string_view Text(Span span) const { return std::string_view(text_).substr(span.begin, span.length); }
  std::string_view TakeWord(std::string_view expectation);
  [[noreturn]] void RaiseAtWord(std::string_view expectation) const;

  std::string text_;
  std::vector<Line> lines_;
  std::vector<Span> words_;
  size_t currentLine_ = 0;
  size_t currentWord_ = 0;
};
