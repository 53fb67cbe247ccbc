#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace {

using platform::TDynamicLibrary;

// Whether the loader still holds the library (asking does not load it).
bool IsLoaded(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

TEST(DynamicLibrary, OpensByAbsolutePathAndFindsOnlyExportedEntries) {
  TDynamicLibrary library;
  library.SetLibraryName(KORVEN_STANDIN_ENGINE);
  library.Open();
  ASSERT_TRUE(library.IsOpen());
  EXPECT_NE(library.GetProc("_IKORVEN"), nullptr);
  EXPECT_EQ(library.GetProc("IKORVEN"), nullptr);
  library.Close();
  EXPECT_FALSE(library.IsOpen());
  EXPECT_FALSE(IsLoaded(KORVEN_STANDIN_ENGINE));
}

TEST(DynamicLibrary, OpeningTwiceLoadsOnceSoOneCloseUnloads) {
  TDynamicLibrary library;
  library.SetLibraryName(KORVEN_STANDIN_ENGINE);
  library.Open();
  library.Open();
  library.Close();
  EXPECT_FALSE(IsLoaded(KORVEN_STANDIN_ENGINE));
}

TEST(DynamicLibrary, NewNameAndDestructionUnload) {
  {
    TDynamicLibrary library;
    library.SetLibraryName(KORVEN_STANDIN_ENGINE);
    library.Open();
    library.SetLibraryName(KORVEN_STANDIN_ENGINE_NOENTRY);
    EXPECT_FALSE(library.IsOpen());
    EXPECT_FALSE(IsLoaded(KORVEN_STANDIN_ENGINE));
    library.Open();
    EXPECT_TRUE(IsLoaded(KORVEN_STANDIN_ENGINE_NOENTRY));
  }
  EXPECT_FALSE(IsLoaded(KORVEN_STANDIN_ENGINE_NOENTRY));
}

// Failures that only leave the library closed; the lookup then reports it.
TEST(DynamicLibrary, SilentFailuresLeaveItClosed) {
  testsupport::TempDir folder;
  testsupport::WriteBytes(folder.File("text.so"), "not a library\n");
  const std::string names[] = {
      folder.File("missing.so"),
      folder.File("text.so"),
      "libc.so.6",  // the search path would find it; it is never asked
      "",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TDynamicLibrary library;
    library.SetLibraryName(name);
    EXPECT_NO_THROW(library.Open());
    EXPECT_FALSE(library.IsOpen());
    try {
      library.GetProc("_IKORVEN");
      ADD_FAILURE() << "no exception";
    } catch (const platform::EDLLNotOpenError& error) {
      EXPECT_EQ(error.Message(), "Library is not open");
    }
  }
}

TEST(DynamicLibrary, UnboundSymbolIsAnInitialisationFailure) {
  TDynamicLibrary library;
  library.SetLibraryName(KORVEN_UNRESOLVED_LIBRARY);
  try {
    library.Open();
    ADD_FAILURE() << "no exception";
  } catch (const platform::EInitError& error) {
    EXPECT_EQ(error.Message(), "Library failed to properly initialize");
  }
  EXPECT_FALSE(library.IsOpen());
}

TEST(DynamicLibrary, MissingDependencyCannotBeLocated) {
  TDynamicLibrary library;
  library.SetLibraryName(KORVEN_DEPENDENT_LIBRARY);
  try {
    library.Open();
    ADD_FAILURE() << "no exception";
  } catch (const platform::EFileNotFoundError& error) {
    EXPECT_EQ(error.Message(), "Library could not be located");
  }
  EXPECT_FALSE(library.IsOpen());
}

}  // namespace
