// "Run Analysis" on the main window with the stand-in engine in a program
// folder of the test's own.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <filesystem>

#include "app/run/main_graphs.h"
#include "app/run/widgets/program_folder.h"
#include "app/shell/main_form_fixture.h"
#include "platform/widgets/mdi_child.h"

namespace {

namespace fs = std::filesystem;
using Kind = testsupport::PromptRecord::Kind;

// The text the run shows once the engine has returned; the tests compare prompt.Texts() with it
// exactly, so any change to the form's wording breaks them.
constexpr const char* kCompleted =
    "Computations are completed. Please, check output file for results or error messages.";
// Shown after kCompleted when the plot file the engine leaves cannot be read, as
// TruncatedPlotFileIsReportedAndClearsTheResultsFlag expects in that order.
constexpr const char* kReadError = "An error occured in running the main program.";

// A child window holding an edit of the title that it commits when asked.
class TTitleChild : public QWidget, public platform::MdiChild {
 public:
  // Writing the title and returning true lets the run go on; RunFillsTheGraphsAndResultArrays then
  // finds "Committed Title" in the project file, which shows the form commits the active child
  // before it saves and runs.
  bool FormDeactivate() override {
    ProgramData->Title = "Committed Title";
    return true;
  }
};

}  // namespace

class RunAnalysisTest : public MainFormTest {
 protected:
  // The order matters: FormShow makes a new project first, the folder must exist before it is set
  // as the program folder and before the library is copied into it, and the mode file is written
  // last.
  RunAnalysisTest() {
    form->FormShow({});
    // A folder whose name is not ASCII, as the program's own folder may be.
    fs::create_directory(Program());
    app::SetProgramFolder(QString::fromUtf8(Program().c_str()));
    // The library goes in under the name the form loads from the program folder;
    // MissingLibraryIsReportedAndNothingRuns removes it again.
    fs::copy_file(KORVEN_STANDIN_ENGINE, Program("Korven2012_DLL.DLL"));
    SetMode("results");
  }
  // The setting is cleared in the destructor body, which runs before the member `programs` and its
  // folder are destroyed, so no later test sees a folder that is gone.
  ~RunAnalysisTest() override { app::SetProgramFolder(QString()); }

  // The program folder ("Programm-Ordner für Wände"), or a file in it.
  std::string Program(const std::string& name = {}) const {
    // With an empty name the folder itself comes back, with no trailing slash.
    const std::string folder = programs.File("Programm-Ordner f\xc3\xbcr W\xc3\xa4nde");
    return name.empty() ? folder : folder + "/" + name;
  }

  void SetMode(const std::string& mode) {
    // Writes two CRLF-ended lines, the mode and then the fixture folder, e.g. "results\r\n"
    // followed by the path of the "engine" fixtures; tests call it again between runs to change
    // what the next run produces.
    testsupport::WriteBytes(Program("standin-engine.txt"), mode + "\r\n" + testsupport::FixturePath("engine") + "\r\n");
  }
  QAction* RunItem() const { return form->Action(app::TCommand::CompRun); }
  // ASSERT_NE in this void helper returns from Run only, so a test calling Run goes on after a
  // missing action and fails on later checks.
  void Run() {
    ASSERT_NE(RunItem(), nullptr);
    RunItem()->trigger();
  }
  // Gives an empty string when the engine never wrote its log, so tests can check that nothing ran
  // by comparing with "".
  std::string EngineLog() const {
    return fs::exists(Program("standin-engine.log")) ? testsupport::ReadBytes(Program("standin-engine.log"))
                                                     : std::string();
  }

  // Holds the program folder, kept apart from the fixture's `dir`, which holds the projects.
  testsupport::TempDir programs;
};

TEST_F(RunAnalysisTest, RunItemLeadsTheComputationMenuAndIsEnabled) {
  const QList<QAction*> items = form->ComputationMenu()->actions();
  ASSERT_FALSE(items.isEmpty());
  // The run item must be the first action of the Computation menu and the same object that
  // RunItem() looks up by command.
  EXPECT_EQ(items.first(), RunItem());
  EXPECT_EQ(items.first()->text(), QStringLiteral("&Run Analysis"));
  EXPECT_TRUE(items.first()->isEnabled());
}

TEST_F(RunAnalysisTest, RunFillsTheGraphsAndResultArrays) {
  const std::string file = WriteProject("wall.kv4d", "Run Wall");
  auto* child = new TTitleChild;
  form->MdiArea()->addSubWindow(child)->show();
  // The child has to be the active sub-window, since the form commits only the active child before
  // the run.
  form->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
  Run();

  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kCompleted});
  const std::string base = dir.File("wall");
  // One engine call with argument 13, then four CRLF-ended names made from the project's base name
  // with the extensions .kv4d, .kv4o, .kv4p and .kv4r.
  EXPECT_EQ(EngineLog(),
            "call 1 argument 13\n" + base + ".kv4d\r\n" + base + ".kv4o\r\n" + base + ".kv4p\r\n" + base + ".kv4r\r\n");
  EXPECT_NE(testsupport::ReadBytes(file).find("Committed Title"), std::string::npos);
  EXPECT_TRUE(form->Results().Loaded());
  const app::TMainGraphs& graphs = form->Results().Graphs();
  // The mode "results" makes the engine leave a plot file whose deflection plot has 4 points.
  ASSERT_EQ(graphs.pltDef.PointCount(), 4);
  EXPECT_EQ(graphs.pltDef.Points(0, 1).X, 0.005L);
  EXPECT_EQ(graphs.pltMom.Points(0, 2).X, 4.0L);
  EXPECT_EQ(graphs.pltPY.LineCount(), 2);
  EXPECT_EQ(ProgramData->DeflectionResults[0][1], 0.005L);
  EXPECT_EQ(ProgramData->ShearResults[0][2], -2.0L);
  // After the run no names.dat is left in the program folder.
  EXPECT_FALSE(fs::exists(Program("names.dat")));
  // The wait cursor set for the run has been taken down again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RunAnalysisTest, TruncatedPlotFileIsReportedAndClearsTheResultsFlag) {
  WriteProject("wall.kv4d");
  Run();
  // The first run with "results" loads the results, so the later check shows the truncated read
  // clears them.
  ASSERT_TRUE(form->Results().Loaded());
  SetMode("truncated-plot");
  // Clearing the prompt record leaves only the second run's messages to compare.
  prompt.shown.clear();
  Run();
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{kCompleted, kReadError}));
  EXPECT_FALSE(form->Results().Loaded());
}

TEST_F(RunAnalysisTest, EngineWithoutPlotFileLeavesTheResults) {
  WriteProject("wall.kv4d");
  Run();
  SetMode("no-plot");
  // With no plot file after the second run, the results from the first run stay loaded, 4 points
  // as before.
  fs::remove(dir.File("wall.kv4p"));
  prompt.shown.clear();
  Run();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kCompleted});
  EXPECT_TRUE(form->Results().Loaded());
  EXPECT_EQ(form->Results().Graphs().pltDef.PointCount(), 4);
}

TEST_F(RunAnalysisTest, UnnamedProjectWhoseSaveAsIsCancelledRunsNothing) {
  // An empty choice stands for the user cancelling the save dialog the unnamed project asks for.
  prompt.files.emplace_back(std::nullopt);
  Run();
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::SaveFile});
  EXPECT_EQ(EngineLog(), "");
  EXPECT_FALSE(fs::exists(Program("names.dat")));
  EXPECT_FALSE(form->Results().Loaded());
}

// The engine gets the names as the file system holds them.
TEST_F(RunAnalysisTest, ProjectPathWithBlanksAndUmlautsReachesTheEngine) {
  // The base name has a blank and non-ASCII letters in both the folder and the file part.
  const std::string base = dir.File("my W\xc3\xa4nde/St\xc3\xbctzwand Nord");
  fs::create_directory(dir.File("my W\xc3\xa4nde"));
  prompt.files.emplace_back(Choice(base + ".kv4d"));
  Run();
  // First the save dialog for the unnamed project, then the completion notice.
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::SaveFile, Kind::Information}));
  EXPECT_EQ(prompt.Last(), kCompleted);
  EXPECT_EQ(EngineLog(),
            "call 1 argument 13\n" + base + ".kv4d\r\n" + base + ".kv4o\r\n" + base + ".kv4p\r\n" + base + ".kv4r\r\n");
  EXPECT_TRUE(fs::exists(base + ".kv4p"));
  EXPECT_TRUE(form->Results().Loaded());
}

TEST_F(RunAnalysisTest, MissingLibraryIsReportedAndNothingRuns) {
  WriteProject("wall.kv4d");
  fs::remove(Program("Korven2012_DLL.DLL"));
  Run();
  // The file as the message shows it, in the code page.
  const std::string shown = programs.File("Programm-Ordner f\xfcr W\xe4nde/Korven2012_DLL.DLL");
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Attempt to initialize DLL failed\r" + shown +
                                                     "\rcannot open shared object file: No such file or directory"});
  EXPECT_FALSE(form->Results().Loaded());
  EXPECT_FALSE(fs::exists(Program("names.dat")));
}
