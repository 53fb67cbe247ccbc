/*
 * Checks the Qt-side text conversions. FromAnsi and ToAnsi round-trip code-page bytes, and a
 * character outside the page becomes '?'. MessageText turns both a lone CR and CR LF into a
 * newline. File names are decoded and encoded as UTF-8 bytes, not through the code page.
 */
#include "platform/widgets/ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, RoundTripsWindows1252) {
  const std::string bytes = "Wall \x80 \x93quoted\x94 \xB0 \xE9";
  const QString text = platform::FromAnsi(bytes);
  EXPECT_EQ(text, QString::fromUtf8("Wall € “quoted” ° é"));
  EXPECT_EQ(platform::ToAnsi(text), bytes);
  EXPECT_EQ(platform::ToAnsi(QString::fromUtf8("日")), "?");
}

TEST(Ansi, MessageTextBreaksLinesAtLoneCarriageReturns) {
  EXPECT_EQ(platform::MessageText("one\rtwo\r\nthree"), QStringLiteral("one\ntwo\nthree"));
}

// File names cross as the file system's bytes, never through the code page.
TEST(Ansi, FileNamesKeepTheFileSystemsBytes) {
  const std::string name = "/p/W\xc3\xa4nde/\xe6\x97\xa5 St\xc3\xbctzwand.kv4d";
  EXPECT_EQ(platform::DecodeFileName(name), QString::fromUtf8("/p/Wände/日 Stützwand.kv4d"));
  EXPECT_EQ(platform::EncodeFileName(platform::DecodeFileName(name)), name);
}
