// The title as one line of the project data file.

#include "app/dialogs/title_text.h"

#include <gtest/gtest.h>

#include <string>

#include "project/program_data.h"

namespace {

// Each control character, DEL and NUL included, becomes one blank, so "\r\n" gives two. Only the
// first 80 characters stay.
TEST(TitleText, ControlCharactersBecomeBlanksAndOnlyEightyCharactersStay) {
  struct Case {
    std::string typed;
    std::string line;
  };
  const Case cases[] = {
      {"Wall A", "Wall A"},
      {"Wall\r\nA", "Wall  A"},
      {"Line\nStage No : 2", "Line Stage No : 2"},
      {std::string("a\tb\x7f"
                   "c\0d",
                   7),
       "a b c d"},
      {"Caf\xe9 \x80", "Caf\xe9 \x80"},  // Windows-1252 letters stay
      {std::string(85, 'x'), std::string(80, 'x')},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(app::TypedTitle(c.typed), c.line) << c.typed;
}

// CommitTitle writes and returns true only for a different title. The comparison is
// case-sensitive: "New Wall" equals a fresh project's title, "New wall" does not.
TEST(TitleText, OnlyADifferentTitleIsCommitted) {
  TProgramData project;
  EXPECT_FALSE(app::CommitTitle(project, "New Wall"));
  EXPECT_TRUE(app::CommitTitle(project, "New wall"));
  EXPECT_EQ(project.Title, "New wall");
}

}  // namespace
