/*
 * Checks the byte-level conversions between UTF-8 names and the code page. SystemToAnsi writes one
 * '?' for each character the page lacks and one for each byte of malformed UTF-8, whether stray,
 * overlong, cut short or a surrogate. AnsiToSystem goes the other way.
 */
#include "platform/ansi_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SystemToAnsi, ShowsFileNamesInTheCodePage) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string ansi;
  } cases[] = {
      {"ASCII", "/home/u/wall.kv4d", "/home/u/wall.kv4d"},
      {"umlauts", "W\xc3\xa4nde/St\xc3\xbctzwand.kv4d", "W\xe4nde/St\xfctzwand.kv4d"},
      {"the page's own upper half", "\xe2\x82\xac \xc5\xa0 \xe2\x80\x9cq\xe2\x80\x9d", "\x80 \x8a \x93q\x94"},
      {"characters the page lacks", "\xe6\x97\xa5\xe6\x9c\xac.kv4d \xf0\x9f\x98\x80", "??.kv4d ?"},
      {"bytes that are no UTF-8", "\xe4nde \xff", "?nde ?"},
      {"an overlong form", "\xc0\xaf", "??"},
      {"a sequence cut short", "ab\xc3", "ab?"},
      {"a surrogate", "\xed\xa0\x80", "???"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::SystemToAnsi(c.utf8), c.ansi) << c.what;
}

TEST(AnsiToSystem, IsUndoneBySystemToAnsiForEveryByte) {
  std::string every;
  // Builds all 255 non-zero byte values, so every code-page byte must survive the round trip.
  for (int c = 1; c < 256; ++c) every.push_back(static_cast<char>(c));
  EXPECT_EQ(platform::SystemToAnsi(platform::AnsiToSystem(every)), every);
  EXPECT_EQ(platform::AnsiToSystem("St\xfctzwand \x80"), "St\xc3\xbctzwand \xe2\x82\xac");
}

}  // namespace
