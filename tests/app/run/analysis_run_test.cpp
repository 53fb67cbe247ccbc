/*
 * These tests cover RunAnalysis, which saves the project through the host and writes names.dat
 * into the program folder. That list holds four absolute file names ending in CR LF. The run then
 * loads the engine library from the program folder, calls it, and hands the plot file back to the
 * host to read. FakeHost records each host call as a string, in order, and copies names.dat when
 * the wait cursor begins. Tests can therefore check both the order of the steps and the list the
 * engine saw. The fixture installs an engine library and a mode file in a temporary program folder
 * and makes the project folder current. The engine's log file shows whether the engine was called
 * and with what.
 */
#include "app/run/analysis_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "platform/errors.h"
#include "project/main_host.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// A run that reached the engine shows kCompleted, even when no plot file was read. Every load
// failure starts with kFailed, followed by the library path and the loader's reason, each after a
// CR.
const std::string kCompleted = "Computations are completed. Please, check output file for results or error messages.";
const std::string kFailed = "Attempt to initialize DLL failed";

// Records what the run asks of the main window, in order.
class FakeHost : public app::TAnalysisRunHost, public TMainHost {
 public:
  // This name counts as an unnamed project. SaveProject fails on it unless saveAsName replaces it
  // first.
  std::string fileName = "NewWall.kv4d";
  std::string saveAsName;  // the name Save As gives an unnamed project; empty: cancelled
  std::string programFolder;
  bool failSave = false;
  std::vector<std::string> calls;
  std::string plotRead;          // bytes of the plot file when it was read
  std::string listWhileWaiting;  // "names.dat" as it was when the cursor changed

  // An unnamed project takes saveAsName if one is set. If it is still unnamed, or failSave is set,
  // the save returns false. Otherwise it writes a small project file and returns true.
  bool SaveProject() override {
    calls.emplace_back("save");
    if (fileName == "NewWall.kv4d" && !saveAsName.empty()) fileName = saveAsName;
    if (fileName == "NewWall.kv4d" || failSave) return false;
    WriteBytes(fileName, "project\r\n");
    return true;
  }
  std::string ProjectFileName() override { return fileName; }
  void ReadResults(const std::string& plotFileName) override {
    calls.push_back("read " + plotFileName);
    plotRead = ReadBytes(plotFileName);
  }
  void UpdateResultButtons() override { calls.emplace_back("buttons"); }
  // The copy shows that names.dat already exists when the wait cursor starts. The first test then
  // finds the file gone after the run, so the run deletes it afterwards.
  void BeginWait() override {
    calls.emplace_back("wait");
    if (fs::exists(programFolder + "/names.dat")) listWhileWaiting = ReadBytes(programFolder + "/names.dat");
  }
  void EndWait() override { calls.emplace_back("restore"); }

  void CloseAllChildren() override {}
  bool DeactivateActiveChild() override {
    calls.emplace_back("commit");
    return true;
  }
};

// A program folder holding the stand-in engine, and a project folder.
class AnalysisRun : public testing::Test {
 protected:
  // Order matters here: the host is registered before any run, and the engine and its mode file
  // are in place before the project folder is made current. Relative project names then resolve
  // against the project folder, and tests can check that the run leaves this folder current.
  void SetUp() override {
    RegisterMainHost(&host);
    host.programFolder = program.Path();
    InstallEngine(KORVEN_STANDIN_ENGINE);
    SetMode("results");
    fs::current_path(projects.Path());
  }
  void TearDown() override {
    // Leaving the project folder is needed because the TempDir members are removed after TearDown,
    // and that folder must not be the current one when it goes.
    fs::current_path(fs::temp_directory_path());
    RegisterMainHost(nullptr);
  }

  void InstallEngine(const std::string& library) {
    // overwrite_existing lets a test install a different library over the one SetUp installed.
    fs::copy_file(library, program.File("Korven2012_DLL.DLL"), fs::copy_options::overwrite_existing);
  }
  void SetMode(const std::string& mode) {
    // The mode file holds the mode on its first line and the fixture folder on its second, each
    // ended by CR LF.
    WriteBytes(program.File("standin-engine.txt"), mode + "\r\n" + testsupport::FixturePath("engine") + "\r\n");
  }
  std::string EngineLog() const {
    // Returns empty when the engine never ran and so wrote no log.
    return fs::exists(program.File("standin-engine.log")) ? ReadBytes(program.File("standin-engine.log")) : "";
  }
  void Run() { app::RunAnalysis(host, program.Path()); }

  testsupport::TempDir program;
  testsupport::TempDir projects;
  FakeHost host;
  testsupport::ScriptedPrompter prompter;
};

std::string NamesFor(const std::string& base) {
  // For base "wall" the list reads wall.kv4d, wall.kv4o, wall.kv4p and wall.kv4r, one per CR LF
  // line, in that order.
  return base + ".kv4d\r\n" + base + ".kv4o\r\n" + base + ".kv4p\r\n" + base + ".kv4r\r\n";
}

TEST_F(AnalysisRun, SavesCallsTheEngineWithTheNamesAndReadsItsResults) {
  host.fileName = projects.File("wall.kv4d");
  Run();

  const std::string names = NamesFor(projects.File("wall"));
  EXPECT_EQ(host.listWhileWaiting, names);
  EXPECT_EQ(EngineLog(), "call 1 argument 13\n" + names);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kCompleted});
  // The wait cursor begins after the save and is restored before the results are read. The result
  // buttons are updated last.
  const std::vector<std::string> expected = {"save", "wait", "restore", "read " + projects.File("wall.kv4p"),
                                             "buttons"};
  EXPECT_EQ(host.calls, expected);
  EXPECT_EQ(host.plotRead, ReadBytes(testsupport::FixturePath("engine/run.kv4p")));
  EXPECT_EQ(ReadBytes(projects.File("wall.kv4o")), ReadBytes(testsupport::FixturePath("engine/run.kv4o")));
  EXPECT_EQ(ReadBytes(projects.File("wall.kv4r")), ReadBytes(testsupport::FixturePath("engine/run.kv4r")));
  // After a successful run, names.dat is gone from the program folder and the project folder is
  // current again.
  EXPECT_FALSE(fs::exists(program.File("names.dat")));
  EXPECT_EQ(fs::current_path(), fs::path(projects.Path()));
}

TEST_F(AnalysisRun, NamesAreAbsoluteAndGetExtensionsAppended) {
  fs::create_directory(projects.File("my walls"));
  fs::current_path(projects.File("my walls"));
  // The relative name is made absolute against the current folder. Only the first entry is left
  // without an extension, and the other three get theirs appended.
  host.fileName = "north wall";  // relative, no extension
  Run();
  const std::string base = projects.File("my walls/north wall");
  EXPECT_EQ(host.listWhileWaiting, base + "\r\n" + base + ".kv4o\r\n" + base + ".kv4p\r\n" + base + ".kv4r\r\n");
  // Entry 3 is the read, after save, wait and restore.
  EXPECT_EQ(host.calls.at(3), "read " + base + ".kv4p");
}

TEST_F(AnalysisRun, UnnamedProjectWhoseSaveAsIsCancelledRunsNothing) {
  // With the default name and no saveAsName, the save fails. Nothing after it happens, and no
  // message appears.
  Run();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"save"}));
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_FALSE(fs::exists(program.File("names.dat")));
  EXPECT_EQ(EngineLog(), "");
}

TEST_F(AnalysisRun, ProjectThatWasNotSavedIsNotRun) {
  host.fileName = projects.File("wall.kv4d");
  host.failSave = true;
  Run();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"save"}));
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_EQ(EngineLog(), "");
}

TEST_F(AnalysisRun, UnnamedProjectNamedBySaveAsRuns) {
  host.saveAsName = projects.File("named.kv4d");
  Run();
  EXPECT_EQ(host.listWhileWaiting, NamesFor(projects.File("named")));
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kCompleted});
}

// The message names the file tried and gives the loader's reason.
TEST_F(AnalysisRun, EngineThatCannotBeLoadedIsNeverCalled) {
  struct Case {
    const char* what;
    const char* library;  // nullptr: no library in the program folder
    const char* reason;
  };
  const Case cases[] = {
      {"missing library", nullptr, "cannot open shared object file: No such file or directory"},
      {"library without the entry", KORVEN_STANDIN_ENGINE_NOENTRY, "undefined symbol: _IKORVEN"},
      {"library that cannot be bound", KORVEN_UNRESOLVED_LIBRARY, "undefined symbol: korven_nowhere_defined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(program.File("Korven2012_DLL.DLL"));
    if (c.library) InstallEngine(c.library);
    host.calls.clear();
    prompter.shown.clear();
    host.fileName = projects.File("wall.kv4d");
    Run();
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{kFailed + "\r" + program.File("Korven2012_DLL.DLL") + "\r" + c.reason});
    // A load failure stops the run after the save, before the wait cursor, the list and the engine
    // call.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save"}));
    EXPECT_EQ(EngineLog(), "");
    EXPECT_FALSE(fs::exists(program.File("names.dat")));
    EXPECT_FALSE(fs::exists(projects.File("wall.kv4p")));
  }
}

TEST_F(AnalysisRun, PlotFileThatTheEngineDidNotWriteIsNotRead) {
  host.fileName = projects.File("wall.kv4d");
  // In no-plot mode the engine writes no plot file, so the call list skips the read but still
  // updates the buttons.
  SetMode("no-plot");
  Run();
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kCompleted});
  EXPECT_EQ(host.calls, (std::vector<std::string>{"save", "wait", "restore", "buttons"}));

  // One left from an earlier run is not this run's result either.
  WriteBytes(projects.File("wall.kv4p"), "earlier results");
  // Both access and modification times are set far before the run. The leftover file then looks
  // older than the call, and the run does not read it.
  const timespec earlier[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, projects.File("wall.kv4p").c_str(), earlier, 0), 0);
  host.calls.clear();
  Run();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"save", "wait", "restore", "buttons"}));
  EXPECT_FALSE(fs::exists(program.File("names.dat")));
}

TEST_F(AnalysisRun, PlotFileRewrittenOverAnOlderOneIsRead) {
  host.fileName = projects.File("wall.kv4d");
  WriteBytes(projects.File("wall.kv4p"), "earlier results");
  const timespec earlier[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, projects.File("wall.kv4p").c_str(), earlier, 0), 0);
  // The engine rewrites the old-stamped file with half of the fixture, and exactly that half is
  // what the host reads.
  SetMode("truncated-plot");
  Run();
  const std::string fixture = ReadBytes(testsupport::FixturePath("engine/run.kv4p"));
  EXPECT_EQ(host.plotRead, fixture.substr(0, fixture.size() / 2));
}

TEST_F(AnalysisRun, PlotFileStampedBeforeTheCallIsStillRead) {
  host.fileName = projects.File("wall.kv4d");
  SetMode("backdated-plot");
  // The engine writes a file stamped before the call, once with no earlier file present and once
  // over one. It is read both times, so the choice does not rest on a time after the call alone.
  for (const bool earlierFile : {false, true}) {
    if (earlierFile) WriteBytes(projects.File("wall.kv4p"), "earlier results");
    host.plotRead.clear();
    Run();
    EXPECT_EQ(host.plotRead, ReadBytes(testsupport::FixturePath("engine/run.kv4p"))) << earlierFile;
  }
}

TEST_F(AnalysisRun, EachRunLoadsTheLibraryAfresh) {
  host.fileName = projects.File("wall.kv4d");
  Run();
  Run();
  const std::string names = NamesFor(projects.File("wall"));
  // Two runs log two calls and show two kCompleted messages. Neither is refused as a second
  // initialisation, so the first run gave up the library.
  EXPECT_EQ(EngineLog(), "call 1 argument 13\n" + names + "call 1 argument 13\n" + names);
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{kCompleted, kCompleted}));
}

TEST_F(AnalysisRun, OnlyTheListItWroteIsDeleted) {
  // On a case-sensitive file system, Names.dat is a different file from names.dat, and the run
  // leaves it untouched.
  WriteBytes(program.File("Names.dat"), "someone else's");
  host.fileName = projects.File("wall.kv4d");
  Run();
  EXPECT_FALSE(fs::exists(program.File("names.dat")));
  EXPECT_EQ(ReadBytes(program.File("Names.dat")), "someone else's");
}

// The message shows the folder in the code page ("Programme für Wände").
TEST_F(AnalysisRun, ListThatCannotBeWrittenStopsBeforeTheEngine) {
  const std::string folder = program.File("Programme f\xc3\xbcr W\xc3\xa4nde");
  // A folder named names.dat blocks writing the list whatever the permissions are. It is still a
  // folder afterwards, so the run removed nothing it had not written.
  fs::create_directories(folder + "/names.dat");  // not even root can write a file over it
  host.fileName = projects.File("wall.kv4d");
  app::RunAnalysis(host, folder);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"The list of file names for the analysis engine cannot be "
                                                       "written:\r" +
                                                       program.File("Programme f\xfcr W\xe4nde/names.dat")});
  EXPECT_EQ(EngineLog(), "");
  EXPECT_TRUE(fs::is_directory(folder + "/names.dat"));
}

TEST_F(AnalysisRun, NameHoldingALineBreakIsRefused) {
  // Each of CR LF, LF and CR inside the name is refused with one message before names.dat is
  // written. A break would otherwise split an entry of the CR LF list.
  for (const char* name : {"wall\r\n.kv4d", "wall\n.kv4d", "wall\r.kv4d"}) {
    prompter.shown.clear();
    host.fileName = projects.File(name);
    Run();
    ASSERT_EQ(prompter.Texts().size(), 1u);
    EXPECT_NE(prompter.Last().find("line break"), std::string::npos);
    EXPECT_FALSE(fs::exists(program.File("names.dat")));
    EXPECT_EQ(EngineLog(), "");
  }
}

// A program folder that does not exist raises EInOutError instead of showing a message. The
// project folder stays current.
TEST_F(AnalysisRun, ProgramFolderThatCannotBeMadeCurrentRaises) {
  host.fileName = projects.File("wall.kv4d");
  try {
    app::RunAnalysis(host, program.File("nowhere f\xc3\xbcr W\xc3\xa4nde"));
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(),
              "The program folder cannot be made the current folder:\r" + program.File("nowhere f\xfcr W\xe4nde"));
  }
  EXPECT_EQ(fs::current_path(), fs::path(projects.Path()));
}

// A run started while one is under way (here from the wait cursor's hook,
// inside the first run) is refused and leaves the first one's files alone.
class ReenteringHost : public FakeHost {
 public:
  // The nested run starts from inside the first run's wait hook. The calls list holds only one
  // save, so the nested run is refused before it saves anything.
  void BeginWait() override {
    FakeHost::BeginWait();
    app::RunAnalysis(*this, programFolder);
  }
};

TEST_F(AnalysisRun, RunWhileOneIsUnderWayIsRefused) {
  ReenteringHost reentering;
  reentering.programFolder = program.Path();
  reentering.fileName = projects.File("wall.kv4d");
  app::RunAnalysis(reentering, program.Path());
  // The refusal message comes before the first run's completion message, and the engine log shows
  // a single call.
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Attempt to reinitialize DLL", kCompleted}));
  EXPECT_EQ(EngineLog(), "call 1 argument 13\n" + NamesFor(projects.File("wall")));
  EXPECT_EQ(reentering.calls,
            (std::vector<std::string>{"save", "wait", "restore", "read " + projects.File("wall.kv4p"), "buttons"}));
}

// A failure after the call still restores the cursor, frees the library and
// deletes the list.
class ThrowingReadHost : public FakeHost {
 public:
  // Throwing from ReadResults makes the run fail after the engine has already been called.
  void ReadResults(const std::string&) override { throw EListError("reader failed"); }
};

TEST_F(AnalysisRun, FailureAfterTheCallStillCleansUp) {
  ThrowingReadHost throwing;
  throwing.programFolder = program.Path();
  throwing.fileName = projects.File("wall.kv4d");
  // The exception leaves RunAnalysis. Even so, the last recorded call is restore, names.dat is
  // deleted, and the project folder is current again.
  EXPECT_THROW(app::RunAnalysis(throwing, program.Path()), EListError);
  EXPECT_EQ(throwing.calls.back(), "restore");
  EXPECT_FALSE(fs::exists(program.File("names.dat")));
  EXPECT_EQ(fs::current_path(), fs::path(projects.Path()));
  // Not refused as a second initialisation: the library was freed.
  prompter.shown.clear();
  host.fileName = projects.File("wall.kv4d");
  // A fresh host's run completes normally, which shows the failed run released the library.
  app::RunAnalysis(host, program.Path());
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kCompleted});
}

}  // namespace
