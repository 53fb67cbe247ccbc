// The filter the editor's browse dialog opens on.

#include "app/dialogs/editor_option.h"

#include <gtest/gtest.h>

namespace {

// Filter 1 is chosen only when the file name itself ends in .exe or .com, in either case; a
// directory named like one, or an empty path, gets 2.
TEST(EditorOption, AProgramNamedByItsExtensionOpensOnProgramsElseOnAllFiles) {
  EXPECT_EQ(app::EditorFilterIndex("C:/Tools/edit.exe"), 1);
  EXPECT_EQ(app::EditorFilterIndex("/opt/x/RUN.COM"), 1);
  EXPECT_EQ(app::EditorFilterIndex("/usr/bin/gedit"), 2);
  EXPECT_EQ(app::EditorFilterIndex("/usr/bin/exe.d/nano"), 2);
  EXPECT_EQ(app::EditorFilterIndex(""), 2);
}

}  // namespace
