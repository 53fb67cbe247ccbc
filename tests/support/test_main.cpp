// Main of the plain tests: the user's work folder in a temporary folder, so
// no test touches the user's own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::string work = (std::filesystem::temp_directory_path() / "korven-work-XXXXXX").string();
  if (!mkdtemp(work.data())) return 2;
  setenv("XDG_DATA_HOME", work.c_str(), 1);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(work, ignored);
  return result;
}
