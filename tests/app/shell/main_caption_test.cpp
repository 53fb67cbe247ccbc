/*
 * Checks the window caption built from a file path, and the numbered recent-file entries, which
 * drop the current folder only when the file lies inside it.
 */
#include "app/shell/main_caption.h"

#include <gtest/gtest.h>

using app::MainCaption;
using app::RecentFileCaption;

TEST(MainCaption, IsThePrefixAndTheDisplayName) {
  EXPECT_EQ(MainCaption("/p/wall.kv4d"), "KORVEN 2012.4.2 - Wall.kv4d");
}

TEST(RecentFileCaption, ShortensNamesBelowTheCurrentFolder) {
  EXPECT_EQ(RecentFileCaption(0, "/work/wall.kv4d", "/work"), "1 wall.kv4d");
  EXPECT_EQ(RecentFileCaption(9, "/work/sub/wall.kv4d", "/work/"), "10 sub/wall.kv4d");
  // A folder that matches only mid-path or as a name prefix leaves the whole path.
  EXPECT_EQ(RecentFileCaption(1, "/b/work/wall.kv4d", "/work"), "2 /b/work/wall.kv4d");
  EXPECT_EQ(RecentFileCaption(2, "/workshop/wall.kv4d", "/work"), "3 /workshop/wall.kv4d");
  EXPECT_EQ(RecentFileCaption(0, "/wall.kv4d", "/"), "1 /wall.kv4d");
}
