/*
 * Checks that ChangeFileExt, ExtractFileExt and ExtractFileName look only at the part after the
 * last folder separator. A dot in a folder name therefore starts no extension, and only the last
 * extension is replaced.
 */
#include "common/file_names.h"

#include <gtest/gtest.h>

TEST(FileNames, ExtensionsChangeOnlyInTheNamePart) {
  const struct {
    const char* path;
    const char* ext;
    const char* changed;
  } cases[] = {
      {"/a.b/wall", ".kv4p", "/a.b/wall.kv4p"},       // a dotted folder is no extension
      {"/a/wall.x.kv4d", ".kv4p", "/a/wall.x.kv4p"},  // only the last extension goes
      {"/a/wall.kv4d", ".st3", "/a/wall.st3"},       {"wall", ".kv4o", "wall.kv4o"}, {"/a/.kv4d", ".kv4r", "/a/.kv4r"},
  };
  // "/a/.kv4d" becomes "/a/.kv4r": a name made only of an extension has all of it replaced.
  for (const auto& c : cases) EXPECT_EQ(ChangeFileExt(c.path, c.ext), c.changed) << c.path;
  EXPECT_EQ(ExtractFileExt("/a.b/wall"), "");
  EXPECT_EQ(ExtractFileExt("/a/wall.x.KVD"), ".KVD");
  EXPECT_EQ(ExtractFileName("/a.b/wall.kv4d"), "wall.kv4d");
  EXPECT_EQ(ExtractFileName("wall"), "wall");
}
