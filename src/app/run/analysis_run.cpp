#include "app/run/analysis_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <tuple>

#include "platform/ansi_text.h"
#include "platform/atomic_file.h"
#include "platform/dynamic_library.h"
#include "platform/errors.h"
#include "platform/prompt.h"
#include "project/project_file_names.h"

namespace app {
namespace {

using TEngineEntry = void (*)(std::int32_t);

// Set while a run is under way; a run started meanwhile is refused.
const platform::TDynamicLibrary* EngineLibrary = nullptr;

class TRunUnderWay {
 public:
  explicit TRunUnderWay(const platform::TDynamicLibrary& library) { EngineLibrary = &library; }
  ~TRunUnderWay() { EngineLibrary = nullptr; }
  TRunUnderWay(const TRunUnderWay&) = delete;
  TRunUnderWay& operator=(const TRunUnderWay&) = delete;
};

class TWaitCursor {
 public:
  explicit TWaitCursor(TAnalysisRunHost& host) : host_(host) { host_.BeginWait(); }
  ~TWaitCursor() { host_.EndWait(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  TAnalysisRunHost& host_;
};

// The program folder is current while the engine works, since the engine
// looks for "names.dat" there; the former current folder comes back after.
class TCurrentFolder {
 public:
  explicit TCurrentFolder(const std::string& folder) {
    std::error_code error;
    previous_ = std::filesystem::current_path(error);
    std::filesystem::current_path(folder, error);
    if (error)
      throw EInOutError("The program folder cannot be made the current folder:\r" + platform::SystemToAnsi(folder));
  }
  ~TCurrentFolder() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
  }
  TCurrentFolder(const TCurrentFolder&) = delete;
  TCurrentFolder& operator=(const TCurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// "names.dat" once created is deleted whichever way the run ends, by the
// very name it was written under.
class TFileList {
 public:
  explicit TFileList(const std::string& folder) : path_(folder + "/" + kFileListName) {}
  ~TFileList() {
    if (created_) ::unlink(path_.c_str());
  }
  TFileList(const TFileList&) = delete;
  TFileList& operator=(const TFileList&) = delete;

  // False when the file cannot be created or written completely.
  bool Write(const std::string& text) {
    try {
      platform::WriteFileAtomically(path_, text);
    } catch (const EInOutError&) {
      return false;
    }
    created_ = true;
    return true;
  }

 private:
  std::string path_;
  bool created_ = false;
};

std::string FileListText(const std::string& projectFile) {
  std::string text;
  for (const std::string& name :
       {projectFile, OutputFileName(projectFile), PlotFileName(projectFile), RunNotesFileName(projectFile)})
    text += name + "\r\n";
  return text;
}

std::string WithoutTrailingSeparator(std::string folder) {
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// What tells one file from another at a path. A file's times alone do not:
// a coarse file system (2-second times) or a server whose clock lags can
// stamp the engine's new file with a time before the call.
struct TFileIdentity {
  bool Exists = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  timespec Changed{};

  static TFileIdentity Of(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
  }

  bool operator==(const TFileIdentity& other) const {
    const auto key = [](const TFileIdentity& f) {
      return std::tie(f.Exists, f.Device, f.Inode, f.Size, f.Modified.tv_sec, f.Modified.tv_nsec, f.Changed.tv_sec,
                      f.Changed.tv_nsec);
    };
    return key(*this) == key(other);
  }
};

// The entry of the loaded engine, or nullptr when the library cannot be
// loaded or lacks it; the loader's reason is then in the library.
TEngineEntry LoadEngine(platform::TDynamicLibrary& library, const std::string& fileName) {
  try {
    library.SetLibraryName(fileName);
    library.Open();
    return reinterpret_cast<TEngineEntry>(library.GetProc(kEngineEntryName));
  } catch (const EDLLError&) {
    return nullptr;
  }
}

// The message's own words, the file tried, and the loader's reason without
// the file's name in front, which the line before gives.
std::string InitializeFailedText(const std::string& fileName, std::string reason) {
  const std::string prefix = fileName + ": ";
  if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
  std::string text = std::string(kInitializeFailedText) + "\r" + platform::SystemToAnsi(fileName);
  if (!reason.empty()) text += "\r" + platform::SystemToAnsi(reason);
  return text;
}

}  // namespace

void RunAnalysis(TAnalysisRunHost& host, const std::string& programFolder) {
  if (EngineLibrary) {
    platform::Prompt().Information(kReinitializeText);
    return;
  }
  // A project whose save failed would reach the engine as it was before.
  if (!host.SaveProject()) return;
  const std::string savedName = host.ProjectFileName();
  if (IsUnnamedProject(savedName)) return;
  if (savedName.find_first_of("\r\n") != std::string::npos) {
    platform::Prompt().Information(
        "The project file name holds a line break, so it cannot be passed to the analysis engine.");
    return;
  }
  const std::string projectFile = AbsoluteFileName(savedName);
  const std::string folder = WithoutTrailingSeparator(AbsoluteFileName(programFolder));

  TCurrentFolder current(folder);
  TFileList fileList(folder);
  if (!fileList.Write(FileListText(projectFile))) {
    platform::Prompt().Information("The list of file names for the analysis engine cannot be written:\r" +
                                   platform::SystemToAnsi(folder) + "/" + kFileListName);
    return;
  }

  platform::TDynamicLibrary library;
  TRunUnderWay underWay(library);
  const std::string libraryFile = folder + "/" + kEngineLibraryName;
  const TEngineEntry entry = LoadEngine(library, libraryFile);
  if (!entry) {
    library.Close();
    platform::Prompt().Information(InitializeFailedText(libraryFile, library.FailureReason()));
    return;
  }

  const std::string plotFile = PlotFileName(projectFile);
  const TFileIdentity before = TFileIdentity::Of(plotFile);
  {
    TWaitCursor wait(host);
    entry(kEngineArgument);
  }
  platform::Prompt().Information(kCompletedText);
  const TFileIdentity after = TFileIdentity::Of(plotFile);
  // A file the engine wrote, new or changed; one left from an earlier run is
  // not this run's result.
  if (after.Exists && !(after == before)) host.ReadResults(plotFile);
  host.UpdateResultButtons();
  library.Close();
}

}  // namespace app
