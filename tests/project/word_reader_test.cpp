/*
 * Tests TWordReader, which splits text into words separated by spaces and tabs across CR, LF and
 * CR LF line ends, and reads those words as integers, as floats or as whole raw lines. Each
 * fixture test runs twice through its parameter: once on bytes written to a temporary file and
 * once on the same bytes in memory, so the two sources must agree. Reader builds the reader for
 * the current source. Words drains a reader through NextWord and checks the count WordsLeft gave
 * beforehand. ErrorOf takes some words, then returns the message of the number read that follows.
 * A separate test opens unreadable paths on a detached thread, so an open that blocks fails the
 * test instead of hanging it.
 */
#include "project/word_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "platform/whole_file.h"
#include "support/fixtures.h"

namespace {

// The message expected from any read past the last word; Words stops on it and checks that it is
// this one.
constexpr const char* kIncomplete = "This file either invalid or incomplete.";

// The user's decimal separator for one test, put back however it ends.
struct SeparatorScope {
  explicit SeparatorScope(char separator) { SetDecimalSeparator(separator); }
  // Sets '.' back rather than whatever was set before, so each test relies on '.' being the
  // separator when it starts.
  ~SeparatorScope() { SetDecimalSeparator('.'); }
};

// Every case reads the same bytes from a file and from memory.
enum class TSource { File, Memory };

class WordReaderTest : public testing::TestWithParam<TSource> {
 protected:
  // For File, each call rewrites the same words.txt in the fixture's own folder, so two readers
  // made in one test share one path.
  TWordReader Reader(const std::string& bytes) {
    if (GetParam() == TSource::Memory) return TWordReader::FromText(bytes);
    std::string path = dir_.File("words.txt");
    testsupport::WriteBytes(path, bytes);
    return TWordReader(path);
  }

  // Every word up to the end, through NextWord.
  std::vector<std::string> Words(const std::string& bytes) {
    TWordReader reader = Reader(bytes);
    // Counted before any word is taken, so WordsLeft is checked against what NextWord actually
    // yields.
    const size_t counted = reader.WordsLeft();
    std::vector<std::string> words;
    try {
      // The loop ends only through the exception NextWord throws past the last word.
      for (;;) words.push_back(reader.NextWord());
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), kIncomplete);
    }
    EXPECT_EQ(counted, words.size()) << bytes;
    return words;
  }

  // The first readsBefore words are taken through NextWord, then one ReadFloat or ReadInteger is
  // tried; a read that succeeds gives "no error".
  std::string ErrorOf(const std::string& bytes, int readsBefore, bool asFloat) {
    TWordReader reader = Reader(bytes);
    for (int i = 0; i < readsBefore; ++i) reader.NextWord();
    try {
      if (asFloat)
        reader.ReadFloat();
      else
        reader.ReadInteger();
    } catch (const EInOutError& e) {
      return e.Message();
    }
    return "no error";
  }

 private:
  testsupport::TempDir dir_;
};

TEST_P(WordReaderTest, ReadsNumbersAcrossLinesAndStopsAtTheEnd) {
  TWordReader reader = Reader("1 2\r\n3\r\n");
  EXPECT_EQ(reader.ReadInteger(), 1);
  EXPECT_EQ(reader.ReadInteger(), 2);
  EXPECT_FALSE(reader.Eof());
  EXPECT_EQ(reader.ReadInteger(), 3);
  EXPECT_FALSE(reader.Eof());  // still on the line of the 3
  try {
    reader.ReadInteger();
    FAIL();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), kIncomplete);
  }
  // Eof turns true only after the failed read has moved past the last line end, not after the 3
  // was read.
  EXPECT_TRUE(reader.Eof());
  EXPECT_THROW(reader.ReadFloat(), EInOutError);
  EXPECT_THROW(reader.ReadLine(), EInOutError);
}

TEST_P(WordReaderTest, ReadLineGivesTheWholeRawLineAndMovesOn) {
  TWordReader reader = Reader("  1 2\t \r\n3\r\n");
  EXPECT_EQ(reader.ReadInteger(), 1);
  EXPECT_EQ(reader.ReadInteger(), 2);
  EXPECT_EQ(reader.ReadLine(), "  1 2\t ");
  EXPECT_EQ(reader.ReadInteger(), 3);
  // After its last word the position is still that line.
  EXPECT_EQ(reader.ReadLine(), "3");
  EXPECT_TRUE(reader.Eof());
}

TEST_P(WordReaderTest, LineEnds) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A line end at the very end adds no empty line ("c\r\n" ends with "c"), but LF followed by CR
  // is two line ends. Ctrl+Z drops everything after it, and an empty text still reads as one empty
  // line.
  const Case cases[] = {
      {"CR LF", "a b\r\nc\r\n", {"a b", "c"}},
      {"CR alone", "a b\rc", {"a b", "c"}},
      {"LF alone", "a b\nc\n", {"a b", "c"}},
      {"LF CR", "a\n\rb", {"a", "", "b"}},
      {"all three", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"empty lines kept", "a\r\r\nb\r\n\r\n", {"a", "", "b", ""}},
      {"Ctrl+Z ends the file", std::string("a\r\nb\x1a\r\nc\r\n"), {"a", "b"}},
      {"Ctrl+Z first",
       std::string("\x1a"
                   "a"),
       {""}},
      {"empty file", "", {""}},
      {"a single line end", "\r\n", {""}},
  };
  for (const Case& c : cases) {
    TWordReader reader = Reader(c.bytes);
    std::vector<std::string> lines;
    while (!reader.Eof()) lines.push_back(reader.ReadLine());
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

// Lines of every length up to past two blocks of sixteen bytes, so that
// each line end falls on every place in a block and a CR LF is cut by a
// block's end: the same lines and words whichever line end they have.
TEST_P(WordReaderTest, EveryLineEndAtEveryPlace) {
  std::vector<std::string> lines;
  std::string words;
  for (int length = 0; length < 40; ++length) {
    std::string line;
    // Every third character is a space, so the words are at most two letters; length 5, for
    // example, gives "fg ij".
    for (int i = 0; i < length; ++i) line += i % 3 == 2 ? ' ' : static_cast<char>('a' + (length + i) % 26);
    lines.push_back(line);
    words += line + ' ';
  }
  // The reference count comes from memory whatever the parameter, with the lines joined by spaces
  // instead of line ends.
  const size_t wordCount = TWordReader::FromText(words).WordsLeft();
  for (const std::string lineEnd : {"\r\n", "\r", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(lineEnd));
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    TWordReader reader = Reader(text);
    EXPECT_EQ(reader.WordsLeft(), wordCount);
    std::vector<std::string> read;
    while (!reader.Eof()) read.push_back(reader.ReadLine());
    EXPECT_EQ(read, lines);
    // Words across the lines, without the last line end.
    text.resize(text.size() - lineEnd.size());
    EXPECT_EQ(Words(text).size(), wordCount);
  }
}

TEST_P(WordReaderTest, WordSeparators) {
  using W = std::vector<std::string>;
  EXPECT_EQ(Words("1\t2"), (W{"1", "2"}));
  EXPECT_EQ(Words("1     2"), (W{"1", "2"}));
  EXPECT_EQ(Words("1 \t2"), (W{"1", "2"}));
  EXPECT_EQ(Words("  \t1 2  \t \r\n 3 "), (W{"1", "2", "3"}));
  // Other control characters only trim; inside a word they stay.
  EXPECT_EQ(Words("\x01"
                  "a\x02"
                  "b \x03 c\x04"),
            (W{"a\x02"
               "b",
               "c"}));
  EXPECT_EQ(Words("1\n2 3"), (W{"1", "2", "3"}));
  // Bytes above 127 are ordinary characters, not separators.
  EXPECT_EQ(Words("\xe9t\xe9 \xa0x"), (W{"\xe9t\xe9", "\xa0x"}));
  // A CR ends a line even in the middle of the text, and the control characters at the edges of
  // "\x03 c" are trimmed away.
  EXPECT_EQ(Words("a\x01 \x02"
                  "b\r\x03 c\r\n"),
            (W{"a\x01", "b", "c"}));
  // Longer texts, words across every byte boundary, with and without a
  // control character that joins two parts of a word.
  EXPECT_EQ(Words("alpha beta\tgamma\r\ndelta  epsilon\r\n zeta eta theta"),
            (W{"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"}));
  // Ten-letter parts joined by a control character stay one word; a control character at a word's
  // end stays with it.
  EXPECT_EQ(Words("aaaaaaaaaa\x06"
                  "bbbbbbbbbb cccccccccc\x05 d"),
            (W{"aaaaaaaaaa\x06"
               "bbbbbbbbbb",
               "cccccccccc\x05", "d"}));
  EXPECT_EQ(Words("1 2\n3 4\n5 6\n"), (W{"1", "2", "3", "4", "5", "6"}));
}

// Numbers are read where they stand; whatever a word holds besides, the
// value or the error is the one its whole word gives.
TEST_P(WordReaderTest, NumbersReadAsTheirWholeWords) {
  const std::string texts[] = {
      "1.5\x01\r\n2",
      "1.5x 2",
      "12345678901 2.5",
      "  -0.000012345678\t9e3\r\n",
      "5.\r\n.5 1e 7",
      "1 2\n3 4",
      "100.875\t100.875\r\n3",
      "0000000000123.5000000000 4\x02",
      "2147483647 -2147483648 2147483648 +7 -0 0012 1234567890 12x 5\x01",
  };
  for (const std::string& text : texts)
    for (const bool asFloat : {true, false}) {
      // Two readers on the same text: reader reads the numbers, while words hands over each raw
      // word so the expected result can be worked out with ParseReal.
      TWordReader reader = Reader(text);
      TWordReader words = Reader(text);
      // n is taken once, before any word is read, so it stays the word count of the whole text.
      for (size_t i = 0, n = words.WordsLeft(); i < n; ++i) {
        std::string got;
        try {
          // Values are formatted to 20 significant digits and errors kept as their messages, so
          // both outcomes compare as one string.
          got = asFloat ? FormatGeneral(reader.ReadFloat(), 20) : std::to_string(reader.ReadInteger());
        } catch (const EInOutError& e) {
          got = e.Message();
        }
        const std::string word = words.NextWord();
        const auto value = ParseReal(word, '.');
        std::string expected;
        // An integer is expected only when the parsed real is whole and within int32_t;
        // "2147483648" and "12x" fall through to the error message.
        if (asFloat && value)
          expected = FormatGeneral(*value, 20);
        else if (!asFloat && value && *value == std::truncl(*value) && *value >= -2147483648.0L &&
                 *value <= 2147483647.0L)
          expected = std::to_string(static_cast<int32_t>(*value));
        else
          try {
            // The words reader has just taken the same word, so RejectWord gives the message with
            // the same line and item that reader's failure should name.
            words.RejectWord(asFloat ? "A floating point number was expected but not found."
                                     : "An integer was expected but not found.");
          } catch (const EInOutError& e) {
            expected = e.Message();
          }
        EXPECT_EQ(got, expected) << text << " word " << i;
        // A failed read still takes its word, so both readers stay in step.
        EXPECT_EQ(reader.WordsLeft(), words.WordsLeft()) << text;
      }
    }
}

TEST_P(WordReaderTest, EmptyFile) {
  TWordReader reader = Reader("");
  EXPECT_FALSE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.Eof());
}

TEST_P(WordReaderTest, PassesOverOneLineWithoutWords) {
  TWordReader first = Reader("  \r\n7\r\n");
  EXPECT_EQ(first.ReadInteger(), 7);

  TWordReader afterReadLine = Reader("title\r\n\t\r\n8");
  EXPECT_EQ(afterReadLine.ReadLine(), "title");
  EXPECT_EQ(afterReadLine.ReadInteger(), 8);
}

// From the line of the last word only the next line is looked at. When that line has no word, the
// error names it, with item 1.
TEST_P(WordReaderTest, AnEmptyLineAmongValuesIsAnError) {
  EXPECT_EQ(ErrorOf("1 2\r\n\r\n3", 2, false), "Error on Line 2 Item 1\rAn integer was expected but not found.");
  EXPECT_EQ(ErrorOf("\r\n\r\n3", 0, true),
            "Error on Line 2 Item 1\rA floating point number was expected but not found.");
  EXPECT_EQ(ErrorOf("1\r\n \r\n", 1, true),
            "Error on Line 2 Item 1\rA floating point number was expected but not found.");
}

// ReadFloat always takes a point, so the comma setting changes nothing here and "2,5" is rejected.
TEST_P(WordReaderTest, ReadsFloatsWithAPointWhateverTheSeparator) {
  SeparatorScope comma(',');
  TWordReader reader = Reader("2.5 -1E3 +.5e-2 7\r\n");
  EXPECT_EQ(reader.ReadFloat(), 2.5L);
  EXPECT_EQ(reader.ReadFloat(), -1000.0L);
  EXPECT_EQ(reader.ReadFloat(), 0.005L);
  EXPECT_EQ(reader.ReadFloat(), 7.0L);
  EXPECT_EQ(ErrorOf("2,5", 0, true), "Error on Line 1 Item 1\rA floating point number was expected but not found.");
}

// "1E3" and "0.0" are whole values, so they are taken as integers; with a comma separator, "4,0"
// gives 4.
TEST_P(WordReaderTest, ReadsIntegersByTheLocaleConversion) {
  TWordReader reader = Reader("12 -3 1E3 -2147483648 2147483647 0.0\r\n");
  for (int32_t expected : {12, -3, 1000, INT32_MIN, INT32_MAX, 0}) EXPECT_EQ(reader.ReadInteger(), expected);

  SeparatorScope comma(',');
  TWordReader commaReader = Reader("4,0");
  EXPECT_EQ(commaReader.ReadInteger(), 4);
}

TEST_P(WordReaderTest, NamesLineAndItemOfABadNumber) {
  const std::string sevenLines = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1 2 abc 4\r\n";
  EXPECT_EQ(ErrorOf(sevenLines, 8, true),
            "Error on Line 7 Item 3\rA floating point number was expected but not found.");
  const char* integerError = "Error on Line 1 Item 1\rAn integer was expected but not found.";
  for (const char* word : {"2.5", "2147483648", "-2147483649", "abc", "1e", "nan", "inf", "0x10"})
    EXPECT_EQ(ErrorOf(word, 0, false), integerError) << word;
  for (const char* word : {"1e99999", "nan", "-inf", "1.2.3", "--1"})
    EXPECT_EQ(ErrorOf(word, 0, true), "Error on Line 1 Item 1\rA floating point number was expected but not found.")
        << word;
}

TEST_P(WordReaderTest, ABadWordCountsAsTaken) {
  TWordReader reader = Reader("x 5");
  EXPECT_THROW(reader.ReadFloat(), EInOutError);
  EXPECT_EQ(reader.ReadInteger(), 5);
}

TEST_P(WordReaderTest, RejectsAWordThatReadButDoesNotFit) {
  TWordReader reader = Reader("1\r\n4 9\r\n");
  reader.ReadInteger();
  reader.ReadInteger();
  try {
    reader.RejectWord("A stage count from 1 to 5 was expected but not found.");
    FAIL();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Error on Line 2 Item 1\rA stage count from 1 to 5 was expected but not found.");
  }
}

TEST_P(WordReaderTest, CountsTheWordsLeft) {
  TWordReader reader = Reader("\r\n1 2\r\n\r\n3 4 5");
  EXPECT_EQ(reader.WordsLeft(), 5u);
  reader.ReadInteger();
  EXPECT_EQ(reader.WordsLeft(), 4u);
  // ReadLine takes the rest of its line with it: the unread 2 is no longer counted, so 4 drops to
  // 3.
  reader.ReadLine();
  EXPECT_EQ(reader.WordsLeft(), 3u);
  reader.ReadLine();
  reader.ReadLine();
  EXPECT_EQ(reader.WordsLeft(), 0u);
}

// The error of reading file, or what else came of it. The read runs on a
// thread of its own, so that one that blocks fails the test instead of
// stopping it; that thread is left behind, blocked, until the program ends.
std::string ReadError(const std::string& file) {
  // Shared with the thread, so the promise outlives this function when the read is still blocked
  // after the wait.
  auto result = std::make_shared<std::promise<std::string>>();
  std::future<std::string> done = result->get_future();
  std::thread([file, result] {
    try {
      TWordReader reader(file);
      result->set_value("read");
    } catch (const EFileReadError& e) {
      result->set_value(e.Message());
    }
  }).detach();
  // After ten seconds without an answer the read counts as blocked, and the thread is left where
  // it is.
  if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return "blocked";
  return done.get();
}

// The message names the file, in the code page, and says why. Only regular
// files are read: a FIFO or a device would block or never end.
TEST(WordReader, AFileThatCannotBeReadIsNamedWithTheReason) {
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir.File("W\xc3\xa4nde"));
  const std::string shown = dir.File("W\xe4nde");
  ASSERT_EQ(mkfifo(dir.File("W\xc3\xa4nde/pipe.kv4d").c_str(), 0600), 0);
  struct Case {
    std::string file;
    std::string message;
  } cases[] = {
      {dir.File("W\xc3\xa4nde/missing.kv4d"),
       "The file " + shown + "/missing.kv4d cannot be read:\rNo such file or directory"},
      {dir.File("W\xc3\xa4nde"), "The file " + shown + " cannot be read:\rIs a directory"},
      {dir.File("W\xc3\xa4nde/pipe.kv4d"), "The file " + shown + "/pipe.kv4d cannot be read:\rNot a regular file"},
      {"/dev/null", "The file /dev/null cannot be read:\rNot a regular file"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadError(c.file), c.message) << c.file;
}

// Each test name ends in File or Memory, so a failure shows which source it came from and can be
// run alone.
INSTANTIATE_TEST_SUITE_P(Sources, WordReaderTest, testing::Values(TSource::File, TSource::Memory),
                         [](const testing::TestParamInfo<TSource>& source) {
                           return source.param == TSource::File ? "File" : "Memory";
                         });

}  // namespace
