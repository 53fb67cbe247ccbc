/*
 * Tests the dynamic-library wrapper against the system loader. A TDynamicLibrary is given a name
 * with SetLibraryName, then Open, GetProc and Close are called in turn, and FailureReason holds
 * the loader's last message. IsLoaded asks the loader directly whether a path is still mapped, so
 * each test can check that Close, a new name or destruction really unloaded the library. Failures
 * fall into two groups: a missing file, a file that is not a library or a relative name leave the
 * library closed without throwing, while an unbound symbol or a missing dependency make Open
 * throw.
 */
#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/fixtures.h"

namespace {

using platform::TDynamicLibrary;

// Whether the loader still holds the library (asking does not load it).
bool IsLoaded(const std::string& path) {
  // RTLD_NOLOAD gives a handle only if the library is already mapped, and that handle adds a
  // loader reference, so it is closed at once or the check itself would keep the library loaded.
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
  EXPECT_EQ(library.FailureReason(), "");
  // An unexported name gives nullptr rather than an exception, and FailureReason then holds the
  // loader's message, which starts with the library's path.
  EXPECT_EQ(library.GetProc("IKORVEN"), nullptr);
  EXPECT_EQ(library.FailureReason(), std::string(KORVEN_STANDIN_ENGINE) + ": undefined symbol: IKORVEN");
  library.Close();
  EXPECT_FALSE(library.IsOpen());
  // Close must have dropped the only reference, or the loader would still report the library as
  // mapped.
  EXPECT_FALSE(IsLoaded(KORVEN_STANDIN_ENGINE));
}

TEST(DynamicLibrary, OpeningTwiceLoadsOnceSoOneCloseUnloads) {
  TDynamicLibrary library;
  library.SetLibraryName(KORVEN_STANDIN_ENGINE);
  library.Open();
  // A second Open on an open library must not take another loader reference, or the single Close
  // below would leave it mapped.
  library.Open();
  library.Close();
  EXPECT_FALSE(IsLoaded(KORVEN_STANDIN_ENGINE));
}

TEST(DynamicLibrary, NewNameAndDestructionUnload) {
  {
    TDynamicLibrary library;
    library.SetLibraryName(KORVEN_STANDIN_ENGINE);
    library.Open();
    // A new name closes the library that was open, so the old file is unloaded before the new one
    // is opened.
    library.SetLibraryName(KORVEN_STANDIN_ENGINE_NOENTRY);
    EXPECT_FALSE(library.IsOpen());
    EXPECT_FALSE(IsLoaded(KORVEN_STANDIN_ENGINE));
    library.Open();
    EXPECT_TRUE(IsLoaded(KORVEN_STANDIN_ENGINE_NOENTRY));
  }
  // Leaving the scope destroys the object, which must unload the library it still holds.
  EXPECT_FALSE(IsLoaded(KORVEN_STANDIN_ENGINE_NOENTRY));
}

// Failures that only leave the library closed; the lookup then reports it.
TEST(DynamicLibrary, SilentFailuresLeaveItClosed) {
  testsupport::TempDir folder;
  // A file that exists but holds text, so the loader rejects it for its content rather than its
  // absence.
  testsupport::WriteBytes(folder.File("text.so"), "not a library\n");
  // Each with the loader's reason (the start of it).
  const std::pair<std::string, std::string> names[] = {
      {folder.File("missing.so"), folder.File("missing.so") + ": cannot open shared object file"},
      {folder.File("text.so"), folder.File("text.so") + ": "},
      // The search path would find it; it is never asked.
      {"libc.so.6", "The library name is not an absolute path."},
      {"", "The library name is not an absolute path."},
  };
  for (const auto& [name, reason] : names) {
    SCOPED_TRACE(name);
    TDynamicLibrary library;
    library.SetLibraryName(name);
    EXPECT_NO_THROW(library.Open());
    EXPECT_FALSE(library.IsOpen());
    // Only a prefix is compared, because the loader's message goes on with text that the test does
    // not fix.
    EXPECT_EQ(library.FailureReason().substr(0, reason.size()), reason);
    try {
      // Open failed without throwing, so the failure only surfaces here, as EDLLNotOpenError from
      // the lookup.
      library.GetProc("_IKORVEN");
      ADD_FAILURE() << "no exception";
    } catch (const EDLLNotOpenError& error) {
      EXPECT_EQ(error.Message(), "Library is not open");
    }
  }
}

TEST(DynamicLibrary, UnboundSymbolIsAnInitialisationFailure) {
  TDynamicLibrary library;
  library.SetLibraryName(KORVEN_UNRESOLVED_LIBRARY);
  try {
    // The file exists, but a symbol it needs is defined nowhere, so Open throws EInitError and
    // still records the loader's reason.
    library.Open();
    ADD_FAILURE() << "no exception";
  } catch (const EInitError& error) {
    EXPECT_EQ(error.Message(), "Library failed to properly initialize");
  }
  EXPECT_FALSE(library.IsOpen());
  EXPECT_EQ(library.FailureReason(),
            std::string(KORVEN_UNRESOLVED_LIBRARY) + ": undefined symbol: korven_nowhere_defined");
}

TEST(DynamicLibrary, MissingDependencyCannotBeLocated) {
  TDynamicLibrary library;
  library.SetLibraryName(KORVEN_DEPENDENT_LIBRARY);
  try {
    library.Open();
    ADD_FAILURE() << "no exception";
  } catch (const EFileNotFoundError& error) {
    EXPECT_EQ(error.Message(), "Library could not be located");
  }
  EXPECT_FALSE(library.IsOpen());
  // The reason names the missing dependency, without a folder, and not the library that was asked
  // for.
  EXPECT_EQ(library.FailureReason(),
            "libkorven_dependency_library.so: cannot open shared object file: No such file or directory");
}

}  // namespace
