#pragma once
// The analysis run: the project is saved, the engine library in the program
// folder is told the file names through "names.dat" and called once, and its
// plot-data file is read back. The main window's part reaches the run
// through TAnalysisRunHost.

#include <string>

namespace app {

inline constexpr const char* kEngineLibraryName = "Korven2012_DLL.DLL";
inline constexpr const char* kEngineEntryName = "_IKORVEN";
inline constexpr const char* kFileListName = "names.dat";
inline constexpr int kEngineArgument = 13;

inline constexpr const char* kReinitializeText = "Attempt to reinitialize DLL";
// Followed by the library's file and the loader's reason.
inline constexpr const char* kInitializeFailedText = "Attempt to initialize DLL failed";
inline constexpr const char* kCompletedText =
    "Computations are completed. Please, check output file for results or error messages.";

class TAnalysisRunHost {
 public:
  virtual ~TAnalysisRunHost() = default;
  // File/Save: an unnamed project goes through Save As, which may be
  // cancelled. True when the project data file was written.
  virtual bool SaveProject() = 0;
  // The project data file's name as the project holds it after the save.
  virtual std::string ProjectFileName() = 0;
  // Reads the plot-data file into the graphs and the result arrays,
  // reporting a read error; its outcome becomes the results flag.
  virtual void ReadResults(const std::string& plotFileName) = 0;
  virtual void UpdateResultButtons() = 0;
  // The wait cursor around the engine call.
  virtual void BeginWait() = 0;
  virtual void EndWait() = 0;
};

// The whole run, with the engine library taken from programFolder (an
// absolute path), where "names.dat" is written and which is the current
// folder while the engine works. Whichever way the run ends, the cursor is
// restored, the library unloaded, "names.dat" deleted and the former current
// folder made current again. Raises EInOutError when the program folder
// cannot be made current.
void RunAnalysis(TAnalysisRunHost& host, const std::string& programFolder);

}  // namespace app
