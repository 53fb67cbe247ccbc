/*
 * Checks the list of recently used project files, which holds ten names. Update puts a name first,
 * shifts the others down and reports whether the order changed. An eleventh name pushes the last
 * one out. Names are compared as normalised absolute paths, so one file spelt two ways counts as a
 * single entry.
 */
#include "app/shell/recent_files.h"

#include <gtest/gtest.h>

using app::TRecentFiles;

namespace {

// Builds distinct project paths such as /p/w3.kv4d.
std::string Name(int i) { return "/p/w" + std::to_string(i) + ".kv4d"; }

TRecentFiles Full() {
  TRecentFiles list;
  // Filled from w10 down because each Update goes to the top. Afterwards Entry(0) is w1 and
  // Entry(9) is w10.
  for (int i = 10; i >= 1; --i) list.Update(Name(i));  // w1 first, w10 last
  return list;
}

}  // namespace

TEST(RecentFiles, NewNamesGoFirstAndTheEleventhDropsTheOldest) {
  TRecentFiles list = Full();
  ASSERT_EQ(list.Count(), 10);
  EXPECT_TRUE(list.Update(Name(11)));
  EXPECT_EQ(list.Entry(0), Name(11));
  for (int i = 1; i < 10; ++i) EXPECT_EQ(list.Entry(i), Name(i));
  EXPECT_EQ(list.Count(), 10);
}

TEST(RecentFiles, AListedNameMovesToTheTopKeepingTheOthersInOrder) {
  TRecentFiles list = Full();
  EXPECT_TRUE(list.Update(Name(5)));
  // w5 leaves index 4 for index 0. w1 to w4 move down one place and w6 to w10 keep their places.
  const int expected[] = {5, 1, 2, 3, 4, 6, 7, 8, 9, 10};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(list.Entry(i), Name(expected[i]));
}

TEST(RecentFiles, TheFirstNameAgainChangesNothing) {
  TRecentFiles list = Full();
  const auto before = list.All();
  EXPECT_FALSE(list.Update(Name(1)));
  // The ".." resolves to /p/w1.kv4d, which is already first, so Update reports no change.
  EXPECT_FALSE(list.Update("/p/x/../w1.kv4d"));  // the same file, spelt otherwise
  EXPECT_EQ(list.All(), before);
}

TEST(RecentFiles, NamesAreComparedAsAbsolutePaths) {
  TRecentFiles list;
  // Empty slots are not counted. "/p/./b.kv4d" matches "/p/b.kv4d", so the update moves it to the
  // top instead of adding a third entry, and the stored spelling becomes the new one.
  list.Assign({"/p/a.kv4d", "/p/./b.kv4d", "", "", "", "", "", "", "", ""});
  EXPECT_EQ(list.Count(), 2);
  EXPECT_TRUE(list.Update("/p/b.kv4d"));
  EXPECT_EQ(list.Entry(0), "/p/b.kv4d");
  EXPECT_EQ(list.Entry(1), "/p/a.kv4d");
  EXPECT_EQ(list.Count(), 2);
}
