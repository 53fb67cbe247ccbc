#pragma once
// Reads a whole text file at once, or takes text held in memory, and hands
// it out word by word or line by line. Words are separated by blanks and
// tabs; numbers read across line ends. Lines end at CR LF, CR or LF alone;
// byte 26 ends the file.
//
// Every failure raises EInOutError; a word that is not the expected number
// names its 1-based line and item: "Error on Line L Item I" CR expectation.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors.h"

inline constexpr const char* kIncompleteFileText = "This file either invalid or incomplete.";

// A line without words where a value belongs: the values after it are out of
// step, so nothing read can be trusted.
KORVEN_EXCEPTION(EEmptyLineError, EInOutError);

class TWordReader {
 public:
  // Reads and closes the file; EFileReadError when it cannot.
  explicit TWordReader(const std::string& fileName);
  // Text in memory, read as the bytes of a file would be.
  static TWordReader FromText(std::string text);

  bool Eof() const { return line_ == lineCount_; }
  std::string NextWord();
  long double ReadFloat();
  // Decimal separator of the user's locale, as the system's conversion had it.
  int32_t ReadInteger();
  // The current line exactly as read, whatever of it was taken; moves past it.
  std::string ReadLine();
  // Words not yet taken, up to the end: a count read from a file must not
  // ask for more values than this.
  size_t WordsLeft() const { return totalWords_ - takenWords_; }
  // Raises the line-and-item error for the word taken last, for a value
  // that read but is not one the file may hold.
  [[noreturn]] void RejectWord(std::string_view expectation) const;

 private:
  struct TText {};
  TWordReader(std::string text, TText);

  // Words are found as they are taken; the text is the only copy.
  std::optional<std::string_view> ScanWord(size_t& pos, size_t end) const;
  std::string WordError(std::string_view expectation) const;
  size_t CountWords(size_t pos, size_t end) const;
  // The first c from `from` on, or the text's end.
  size_t Find(char c, size_t from) const;
  void EnterLine(size_t begin);
  void NextLine();
  // The first character above 32 from pos on in the current line, or its end.
  size_t SkipBlanks(size_t pos) const;
  // Where the next word starts, passing over at most one line end; raises
  // when there is none.
  size_t WordStart(std::string_view expectation);
  bool EndsWord(size_t pos) const;
  // The word that ends at end (in the current line) is taken.
  void Take(size_t end);
  std::string_view TakeWord(std::string_view expectation);

  std::string text_;
  size_t lineCount_ = 0;
  size_t totalWords_ = 0;
  // The reading position: the line, its bounds, the next word's search start.
  size_t line_ = 0;
  size_t lineBegin_ = 0;
  size_t lineEnd_ = 0;
  size_t nextLine_ = 0;
  size_t cursor_ = 0;
  // The first CR and LF at or after the line's start: each is looked for
  // again only once passed, so mixed line ends cost one scan each.
  size_t nextCr_ = 0;
  size_t nextLf_ = 0;
  size_t lineWordsTaken_ = 0;
  size_t takenWords_ = 0;  // in all lines, passed-over ones included
};
