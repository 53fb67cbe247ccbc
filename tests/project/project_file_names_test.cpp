/*
 * Tests the helpers that turn project paths into other names: the caption shown for a file, the
 * name taken from the command line, the plot and Save As names, the reader format picked from a
 * file and an open-dialog filter, and absolute and unnamed project names. Most tests run table
 * cases through one helper and compare the results. Only the last test changes process state, the
 * current folder and the start folder, and it restores both before it ends.
 */
#include "project/project_file_names.h"

#include <gtest/gtest.h>

#include <filesystem>

// Only the last path part counts. A .kv4d name keeps its extension, a .kvd name in any case loses
// everything from its first dot, and a remaining name longer than one letter gets its first letter
// upper-cased.
TEST(DisplayName, FollowsTheCaptionRules) {
  struct Case {
    const char* file;
    const char* shown;
  } cases[] = {
      {"/home/u/mywall.kv4d", "Mywall.kv4d"},
      {"old.kvd", "Old"},
      {"/x/old.wall.kvd", "Old"},  // everything from the first "." goes
      {"/x/OLD.KVD", "OLD"},
      {"a", "a"},  // one letter stays as it is
      {"a.kvd", "a"},
      {"NewWall.kv4d", "NewWall.kv4d"},
      {"/x.kvd/wall", "Wall"},  // a dotted folder is not an extension
      {"/x/.kvd", ""},
      // Names are UTF-8, upper-cased as Windows-1252 would.
      {"/x/\xc3\xa9t\xc3\xa9.kv4d", "\xc3\x89t\xc3\xa9.kv4d"},                // été
      {"/x/\xc3\xbfrs", "\xc5\xb8rs"},                                        // ÿ becomes Ÿ
      {"/x/\xc5\xa1ipka.kvd", "\xc5\xa0ipka"},                                // š
      {"/x/\xc3\xbc", "\xc3\xbc"},                                            // ü alone is one letter
      {"/x/\xe6\x97\xa5\xe6\x9c\xac.kv4d", "\xe6\x97\xa5\xe6\x9c\xac.kv4d"},  // no capitals in the page
      {"/x/\xe9t\xe9.kv4d", "\xe9t\xe9.kv4d"},                                // bytes that are no UTF-8 stay
  };
  // Streaming c.file names the failing case in the report.
  for (const auto& c : cases) EXPECT_EQ(GetDisplayName(c.file), c.shown) << c.file;
}

// Any dot in the name, even a non-project extension such as .txt, keeps the name unchanged.
TEST(CommandLineFileName, AppendsTheExtensionOnlyWithoutAnyDot) {
  EXPECT_EQ(CommandLineFileName("wall"), "wall.kv4d");
  EXPECT_EQ(CommandLineFileName("wall.txt"), "wall.txt");
  EXPECT_EQ(CommandLineFileName("/data/wall"), "/data/wall.kv4d");
}

// A .kvd extension is swapped for .kv4p and a name without one gets .kv4p appended; the dot in the
// folder "/a.b" is not taken for an extension.
TEST(PlotFileName, IsTheProjectNameWithItsExtensionChanged) {
  EXPECT_EQ(PlotFileName("/a/wall.kvd"), "/a/wall.kv4p");
  EXPECT_EQ(PlotFileName("/a.b/wall"), "/a.b/wall.kv4p");
}

// Only .kvd, in any case, is replaced by .kv4d; the stem keeps its case, so OLD.KVD becomes
// OLD.kv4d, and other extensions pass through.
TEST(SaveAsPresetName, OffersOlderProjectsUnderTheCurrentExtension) {
  EXPECT_EQ(SaveAsPresetName("/p/old.kvd"), "/p/old.kv4d");
  EXPECT_EQ(SaveAsPresetName("/p/OLD.KVD"), "/p/OLD.kv4d");
  EXPECT_EQ(SaveAsPresetName("NewWall.kv4d"), "NewWall.kv4d");
  EXPECT_EQ(SaveAsPresetName("/p/wall.txt"), "/p/wall.txt");
}

// Filters 1 to 3 pick their format whatever the file. Filter 4 gives 1 only for .kv4d in any case
// and 3 otherwise. With no filter, .kvd gives 2 and everything else 1.
TEST(ReaderFormat, FollowsTheFilterOrTheExtension) {
  struct Case {
    const char* file;
    std::optional<int> filter;
    int format;
  } cases[] = {
      {"/p/a.kv4d", 1, 1},
      {"/p/a.kvd", 2, 2},
      {"/p/a.kvd", 3, 3},
      // All files: a current project stays current.
      {"/p/a.kv4d", 4, 1},
      {"/p/a.KV4D", 4, 1},
      {"/p/a.kvd", 4, 3},
      {"/p/a.txt", 4, 3},
      {"/p/a.kvd", {}, 2},
      {"/p/a.KVD", {}, 2},
      {"/p/a.kv4d", {}, 1},
      {"/p/a.txt", {}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ReaderFormat(c.file, c.filter), c.format) << c.file;
}

// The ".." step is collapsed, so /p/q/../wall.kv4d becomes /p/wall.kv4d, and an empty name stays
// empty instead of becoming the current folder.
TEST(AbsoluteFileName, AnchorsRelativeNamesInTheCurrentFolder) {
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(AbsoluteFileName("wall.kv4d"), here + "/wall.kv4d");
  EXPECT_EQ(AbsoluteFileName("/p/q/../wall.kv4d"), "/p/wall.kv4d");
  EXPECT_EQ(AbsoluteFileName(""), "");
}

// IsUnnamedProject accepts the bare default name and the default name in the start folder, but not
// the same name in another folder.
TEST(NewProjectFileName, StaysInTheStartFolderWhereverTheCurrentOneGoes) {
  const std::filesystem::path start = std::filesystem::current_path();
  SetStartFolder(start.string());
  std::filesystem::current_path("/");
  EXPECT_EQ(NewProjectFileName(), (start / "NewWall.kv4d").string());
  EXPECT_TRUE(IsUnnamedProject(NewProjectFileName()));
  EXPECT_TRUE(IsUnnamedProject("NewWall.kv4d"));
  EXPECT_FALSE(IsUnnamedProject("/elsewhere/NewWall.kv4d"));
  // Both the current folder and the start folder are reset so that later tests see neither change.
  std::filesystem::current_path(start);
  SetStartFolder("");
}
