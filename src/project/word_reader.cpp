#include "project/word_reader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "platform/whole_file.h"

namespace {

constexpr const char* kFloatExpected = "A floating point number was expected but not found.";
constexpr const char* kIntegerExpected = "An integer was expected but not found.";
constexpr const char* kWordExpected = "A word was expected but not found.";
constexpr char kEndOfFile = 26;

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// A sign and up to nine digits at the start of text, the way most integers
// are written, with its length: read as ParseReal would, without its
// general cases.
std::optional<int32_t> PlainInteger(std::string_view text, size_t& length) {
  size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const size_t first = i;
  int32_t value = 0;
  for (; i < text.size() && i - first < 9; ++i) {
    const unsigned digit = static_cast<unsigned>(text[i] - '0');
    if (digit > 9) break;
    value = value * 10 + static_cast<int32_t>(digit);
  }
  if (i == first) return std::nullopt;
  length = i;
  return text[0] == '-' ? -value : value;
}

struct TTextCounts {
  size_t words = 0;
  size_t lineEnds = 0;
};

// Counts as ScanWord splits: a word starts at a character above 32 when
// only characters of 32 or below stand between it and the line's start or
// the last blank or tab. A line ends at a CR, or at a LF not right after
// one. One pass, character by character.
TTextCounts CountExactly(std::string_view text) {
  TTextCounts counts;
  bool inWord = false;
  char before = 0;
  for (const char c : text) {
    if (c == '\r' || (c == '\n' && before != '\r')) ++counts.lineEnds;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      inWord = false;
    } else if (!IsBlankOrControl(c) && !inWord) {
      inWord = true;
      ++counts.words;
    }
    before = c;
  }
  return counts;
}

// Eight bytes at a time, one flag in the top bit of each byte's lane.
constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kTops = 0x8080808080808080ULL;
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
// Bytes above limit (below 127); no lane carries into the next.
constexpr uint64_t Above(uint64_t bytes, unsigned limit) {
  return (((bytes & kLow7) + kOnes * (127 - limit)) | bytes) & kTops;
}
constexpr uint64_t Equal(uint64_t bytes, unsigned char c) {
  const uint64_t x = bytes ^ (kOnes * c);
  return ~(((x & kLow7) + kLow7) | x) & kTops;
}
constexpr size_t CountFlags(uint64_t flags) { return static_cast<size_t>(((flags >> 7) * kOnes) >> 56); }

#if defined(__SSE2__)
// The set bits of a 16-bit mask, in place: std::popcount is a library call
// on processors not known to count bits themselves.
constexpr size_t CountBits(unsigned bits) {
  bits -= (bits >> 1) & 0x5555U;
  bits = (bits & 0x3333U) + ((bits >> 2) & 0x3333U);
  bits = (bits + (bits >> 4)) & 0x0F0FU;
  return (bits + (bits >> 8)) & 0x1FU;
}
#endif

// The same counts eight bytes at a time: a word starts at a character above
// 32 right after one of 32 or below (or the text's start). That is the rule
// above unless a control character other than a tab, CR or LF follows a
// word's character, which can join two parts into one word; such a text is
// counted exactly.
TTextCounts CountText(std::string_view text) {
  if constexpr (std::endian::native != std::endian::little) return CountExactly(text);
  TTextCounts counts;
  uint64_t joins = 0;
  // The last byte's flags, in the lowest lane.
  uint64_t wordCharBefore = 0;
  uint64_t crBefore = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time where the processor has them, one bit each.
  const __m128i spaces = _mm_set1_epi8(32);
  const __m128i tabs = _mm_set1_epi8('\t');
  const __m128i carriageReturns = _mm_set1_epi8('\r');
  const __m128i lineFeeds = _mm_set1_epi8('\n');
  unsigned before16 = 0;
  unsigned crBefore16 = 0;
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    // Unsigned: a byte is above 32 when it is not its minimum with 32.
    const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(bytes, spaces), bytes);
    const unsigned wordChars = ~static_cast<unsigned>(_mm_movemask_epi8(low)) & 0xFFFFU;
    const unsigned atOrBelow31 =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(31)), bytes)));
    const unsigned crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, carriageReturns)));
    const unsigned lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeeds)));
    const unsigned tabBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tabs)));
    const unsigned previous = ((wordChars << 1) | before16) & 0xFFFFU;
    const unsigned crsBefore = ((crs << 1) | crBefore16) & 0xFFFFU;
    counts.words += CountBits(wordChars & ~previous);
    counts.lineEnds += CountBits(crs) + CountBits(lfs & ~crsBefore);
    joins |= previous & atOrBelow31 & ~crs & ~lfs & ~tabBits;
    before16 = wordChars >> 15;
    crBefore16 = crs >> 15;
  }
  wordCharBefore = static_cast<uint64_t>(before16) << 7;
  crBefore = static_cast<uint64_t>(crBefore16) << 7;
#endif
  auto add = [&](uint64_t bytes, uint64_t used) {
    const uint64_t wordChars = Above(bytes, 32) & used;
    const uint64_t before = (wordChars << 8) | wordCharBefore;
    const uint64_t crs = Equal(bytes, '\r') & used;
    const uint64_t lfs = Equal(bytes, '\n') & used;
    const uint64_t controls = ~Above(bytes, 31) & ~Equal(bytes, '\t') & ~crs & ~lfs & kTops & used;
    counts.words += CountFlags(wordChars & ~before);
    counts.lineEnds += CountFlags(crs) + CountFlags(lfs & ~((crs << 8) | crBefore));
    joins |= before & controls;
    wordCharBefore = wordChars >> 56;
    crBefore = crs >> 56;
  };
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t bytes;
    std::memcpy(&bytes, text.data() + i, 8);
    add(bytes, kTops);
  }
  if (i < text.size()) {
    uint64_t bytes = 0;
    const size_t rest = text.size() - i;
    std::memcpy(&bytes, text.data() + i, rest);
    add(bytes, kTops >> (8 * (8 - rest)));
  }
  return joins != 0 ? CountExactly(text) : counts;
}

std::string Decimal(size_t value) { return FormatGeneral(static_cast<long double>(value), 20); }

}  // namespace

TWordReader::TWordReader(const std::string& fileName) : TWordReader(platform::ReadWholeFile(fileName), TText{}) {}

TWordReader TWordReader::FromText(std::string text) { return TWordReader(std::move(text), TText{}); }

TWordReader::TWordReader(std::string text, TText) : text_(std::move(text)) {
  size_t end = text_.find(kEndOfFile);
  if (end != std::string::npos) text_.resize(end);
  const TTextCounts counts = CountText(text_);
  totalWords_ = counts.words;
  // Every line end starts a line, except one that ends the text; an empty
  // text still holds one line.
  const bool endsWithLineEnd = text_.ends_with('\r') || text_.ends_with('\n');
  lineCount_ = 1 + counts.lineEnds - (endsWithLineEnd ? 1 : 0);
  nextCr_ = Find('\r', 0);
  nextLf_ = Find('\n', 0);
  EnterLine(0);
}

size_t TWordReader::Find(char c, size_t from) const {
  // The text may hold NUL bytes; the search is bounded by its size.
  const void* found =
      std::memchr(text_.data() + from, c, text_.size() - from);  // NOLINT(bugprone-not-null-terminated-result)
  return found ? static_cast<size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
}

void TWordReader::EnterLine(size_t begin) {
  lineBegin_ = cursor_ = begin;
  if (nextCr_ < begin) nextCr_ = Find('\r', begin);
  if (nextLf_ < begin) nextLf_ = Find('\n', begin);
  lineEnd_ = std::min(nextCr_, nextLf_);
  nextLine_ = lineEnd_ == text_.size() ? lineEnd_ : lineEnd_ + 1;
  if (text_[lineEnd_] == '\r' && nextLine_ < text_.size() && text_[nextLine_] == '\n') ++nextLine_;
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

size_t TWordReader::SkipBlanks(size_t pos) const {
  const char* const text = text_.data();
  while (pos != lineEnd_ && IsBlankOrControl(text[pos])) ++pos;
  return pos;
}

size_t TWordReader::WordStart(std::string_view expectation) {
  if (!Eof()) {
    const size_t start = SkipBlanks(cursor_);
    if (start != lineEnd_) return start;
    cursor_ = lineEnd_;
    NextLine();
  }
  if (Eof()) throw EInOutError(kIncompleteFileText);
  // Only one line is passed over: a second line without words sits where
  // a value belongs.
  const size_t start = SkipBlanks(cursor_);
  if (start == lineEnd_) {
    cursor_ = lineEnd_;
    lineWordsTaken_ = 1;
    throw EEmptyLineError(WordError(expectation));
  }
  return start;
}

bool TWordReader::EndsWord(size_t pos) const { return pos == lineEnd_ || text_[pos] == ' ' || text_[pos] == '\t'; }

void TWordReader::Take(size_t end) {
  cursor_ = end;
  ++lineWordsTaken_;
  ++takenWords_;
}

std::string_view TWordReader::TakeWord(std::string_view expectation) {
  size_t pos = WordStart(expectation);
  const std::string_view word = *ScanWord(pos, lineEnd_);
  Take(pos);
  return word;
}

std::string TWordReader::WordError(std::string_view expectation) const {
  std::string message = "Error on Line " + Decimal(line_ + 1) + " Item " + Decimal(lineWordsTaken_) + "\r";
  message += expectation;
  return message;
}

void TWordReader::RejectWord(std::string_view expectation) const { throw EInOutError(WordError(expectation)); }

std::string TWordReader::NextWord() { return std::string(TakeWord(kWordExpected)); }

// Numbers are read where they stand; a word that is more than a number
// (or none) is taken whole and read again, for its error or its trimmed
// control characters.
long double TWordReader::ReadFloat() {
  const size_t start = WordStart(kFloatExpected);
  size_t length = 0;
  // Up to the end of the text: no number runs past a line end.
  const long double value = ParseRealAt(std::string_view(text_).substr(start), '.', length);
  if (length > 0 && EndsWord(start + length)) {
    Take(start + length);
    return value;
  }
  const auto word = ParseReal(TakeWord(kFloatExpected), '.');
  if (!word) RejectWord(kFloatExpected);
  return *word;
}

int32_t TWordReader::ReadInteger() {
  const size_t start = WordStart(kIntegerExpected);
  size_t length = 0;
  if (const auto whole = PlainInteger(std::string_view(text_).substr(start, lineEnd_ - start), length);
      whole && EndsWord(start + length)) {
    Take(start + length);
    return *whole;
  }
  const std::string_view word = TakeWord(kIntegerExpected);
  auto value = ParseReal(word, DecimalSeparator());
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
