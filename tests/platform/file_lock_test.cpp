/*
 * Tests TFileLock, which takes a lock file at a path. Acquire answers Acquired, Held while another
 * TFileLock has the file, or Failed with an errno kept in Error. IsLockHeld checks from outside
 * whether anything holds the file.
 */
#include "platform/file_lock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "support/fixtures.h"

namespace {

using platform::TFileLock;
using TResult = TFileLock::TResult;

TEST(FileLock, OneHolderAtATimeAndItsFileGoesWithIt) {
  testsupport::TempDir dir;
  const std::string path = dir.File("wall.st.lock");
  auto first = std::make_unique<TFileLock>(path);
  ASSERT_EQ(first->Acquire(), TResult::Acquired);
  EXPECT_TRUE(platform::IsLockHeld(path));

  TFileLock second(path);
  EXPECT_EQ(second.Acquire(), TResult::Held);

  first.reset();
  // Destroying the holder deletes the file as well as releasing it, so the waiting second lock can
  // then acquire.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(platform::IsLockHeld(path));
  EXPECT_EQ(second.Acquire(), TResult::Acquired);
}

TEST(FileLock, AFileWhoseHolderIsGoneIsTakenOver) {
  testsupport::TempDir dir;
  const std::string path = dir.File("wall.st.lock");
  // A file left behind with no holder counts as free, so Acquire takes it over.
  testsupport::WriteBytes(path, "");
  EXPECT_FALSE(platform::IsLockHeld(path));
  TFileLock lock(path);
  EXPECT_EQ(lock.Acquire(), TResult::Acquired);
  EXPECT_TRUE(platform::IsLockHeld(path));
}

TEST(FileLock, ALockThatCannotBeMadeSaysWhy) {
  testsupport::TempDir dir;
  // The folder does not exist, so creating the file fails with ENOENT.
  TFileLock lock(dir.File("missing/wall.st.lock"));
  EXPECT_EQ(lock.Acquire(), TResult::Failed);
  EXPECT_EQ(lock.Error(), ENOENT);
  EXPECT_FALSE(platform::IsLockHeld(lock.Path()));
}

}  // namespace
