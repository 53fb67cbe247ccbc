/*
 * Decides where a staged project's stage files live and takes the lock file that keeps them for
 * this program. HoldStageFiles tests whether the project's folder can be written. If it cannot,
 * the lock goes in a per-path folder under the user's work folder, keyed by a 64-bit hash of the
 * full project path, and that base is recorded in StageFilesAside. The lock stays in
 * ProgramData->StageLock until ReleaseStageFiles resets it. OwnLock compares against that lock's
 * path, so the project's own lock never counts as another holder. HoldStageFilesOf locks beside a
 * Save As target and leaves it to the caller to keep that lock.
 */
#include "project/stage_location.h"

#include <cstdint>
#include <filesystem>

#include "common/file_names.h"
#include "platform/ansi_text.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/folders.h"
#include "platform/whole_file.h"
#include "project/program_data.h"

namespace {

namespace fs = std::filesystem;

using platform::TFileLock;

std::string FolderOf(const std::string& fileName) { return fs::path(fileName).parent_path().string(); }

// FNV-1a: the same project path gives the same folder in every run.
std::string PathKey(const std::string& path) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : path) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  constexpr const char* kDigits = "0123456789abcdef";
  std::string key(16, '0');
  // Fills the key from its last character backwards, four bits of the hash per hex digit, so the
  // key always has 16 characters with leading zeros; for example, a hash of 0x1F gives
  // "000000000000001f".
  for (std::size_t i = key.size(); i-- > 0; hash >>= 4) key[i] = kDigits[hash & 0xF];
  return key;
}

// The stage files of a project whose folder cannot be written: one folder
// per project path, so projects of the same name in different folders keep
// apart.
std::string AsideBase(const std::string& fileName) {
  // The hashed full path keeps same-named projects in different folders apart, while the project's
  // own file name ends the base.
  return platform::UserWorkFolder() + "/stages/" + PathKey(fileName) + "/" + ExtractFileName(fileName);
}

EInOutError OpenElsewhere(const std::string& fileName) {
  return EInOutError("The project " + platform::SystemToAnsi(fileName) +
                     " is already open as a staged project in another KORVEN 2012 window.\rIts stage files can "
                     "be worked on in one window at a time.");
}

bool OwnLock(const std::string& lockName) {
  // True only when the current project holds a lock whose path equals lockName; false when there
  // is no project or no lock.
  return ProgramData && ProgramData->StageLock && ProgramData->StageLock->Path() == lockName;
}

// Takes the lock of baseName's stage files, or raises.
std::unique_ptr<TFileLock> Lock(const std::string& baseName, const std::string& fileName) {
  auto lock = std::make_unique<TFileLock>(StageLockName(baseName));
  switch (lock->Acquire()) {
    case TFileLock::TResult::Acquired: return lock;
    case TFileLock::TResult::Held: throw OpenElsewhere(fileName);
    // Neither acquired nor held: the lock file could not be made, so the code falls through to a
    // write error naming the lock path.
    case TFileLock::TResult::Failed: break;
  }
  throw platform::FileWriteError(lock->Path(), lock->Error());
}

}  // namespace

std::string StageLockName(const std::string& baseName) { return ChangeFileExt(baseName, ".st.lock"); }

void CheckStageFilesFree(const std::string& fileName) {
  // Both places where fileName's stage files could live are checked, because another holder may
  // have chosen either of them.
  for (const std::string& base : {fileName, AsideBase(fileName)}) {
    const std::string lockName = StageLockName(base);
    if (!OwnLock(lockName) && platform::IsLockHeld(lockName)) throw OpenElsewhere(fileName);
  }
}

void HoldStageFiles() {
  TProgramData& project = *ProgramData;
  // A project that already holds its lock keeps it and its place; the folder is not tested again.
  if (project.StageLock) return;
  std::string aside;
  if (platform::FolderWriteRefusal(FolderOf(project.FileName)) != 0) {
    aside = AsideBase(project.FileName);
    std::error_code error;
    fs::create_directories(FolderOf(aside), error);
    if (error) throw platform::FileWriteError(aside, error.value());
  }
  // The lock is taken before StageFilesAside is set, so a raise from Lock leaves both fields as
  // they were.
  project.StageLock = Lock(aside.empty() ? project.FileName : aside, project.FileName);
  project.StageFilesAside = aside;
}

void ReleaseStageFiles() {
  ProgramData->StageLock.reset();
  ProgramData->StageFilesAside.clear();
}

std::unique_ptr<TFileLock> HoldStageFilesOf(const std::string& newName) {
  // Null when the lock for newName is already this project's, for example on a Save As onto the
  // same name.
  if (OwnLock(StageLockName(newName))) return nullptr;
  // A Save As target's folder must be writable; stage files are never put aside for a new name.
  if (const int refusal = platform::FolderWriteRefusal(FolderOf(newName)))
    throw platform::FileWriteError(newName, refusal);
  return Lock(newName, newName);
}
