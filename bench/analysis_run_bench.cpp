// The overhead of one analysis run around a stand-in engine that copies its
// results at once: save, file list, load, call, read of a full plot-data file
// (11 cases of 301 rows, 51 p-y curves of 50 points), unload; beside its
// floor, the same steps done plainly around the same engine.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/run/analysis_run.h"
#include "app/run/main_graphs.h"
#include "app/run/plot_data_reader.h"
#include "floor_ratio.h"
#include "plain_reader.h"
#include "platform/prompt.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "support/plot_data_text.h"

namespace {

#ifndef KORVEN_STANDIN_ENGINE
void BM_AnalysisRun(benchmark::State& state) {
  state.SkipWithError("built without the stand-in engine (the tests are off)");
}
BENCHMARK(BM_AnalysisRun);
#else

namespace fs = std::filesystem;

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Counts the completion notices; any other box means the run did not work.
class CountingPrompter final : public platform::Prompter {
 public:
  int completed = 0;
  std::string other;
  void Information(const std::string& text) override {
    if (text == app::kCompletedText)
      ++completed;
    else
      other = text;
  }
  void Plain(const std::string& text) override { other = text; }
  platform::Answer YesNo(const std::string&) override { return platform::Answer::No; }
  platform::Answer YesNoCancel(const std::string&) override { return platform::Answer::Cancel; }
  std::optional<platform::FileChoice> OpenFile(const platform::FileDialogRequest&) override { return {}; }
  std::optional<platform::FileChoice> SaveFile(const platform::FileDialogRequest&) override { return {}; }
};

class BenchHost final : public app::TAnalysisRunHost {
 public:
  app::TMainGraphs graphs;
  bool read = false;
  bool SaveProject() override {
    ProgramData->SaveToFile();
    return true;
  }
  std::string ProjectFileName() override { return ProgramData->FileName; }
  void ReadResults(const std::string& plotFileName) override {
    read = app::ReadPlotFile(plotFileName, true, graphs, *ProgramData, app::SoilLayersOf(ProjectTables().NewSoil));
  }
  void UpdateResultButtons() override {}
  void BeginWait() override {}
  void EndWait() override {}
};

// A program folder with the stand-in engine and its results, removed at the end.
struct RunFolders {
  fs::path root, program, fixtures;
  bool made = false;
  RunFolders() {
    std::string pattern = (fs::temp_directory_path() / "korven-run-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    root = pattern;
    program = root / "program";
    fixtures = root / "fixtures";
    fs::create_directories(program);
    fs::create_directories(fixtures);
    fs::copy_file(KORVEN_STANDIN_ENGINE, program / app::kEngineLibraryName);
    WriteText(fixtures / "run.kv4p", testsupport::PlotFileText({301, 2, 51, 50, 11, 301}));
    WriteText(fixtures / "run.kv4o", "report\r\n");
    WriteText(fixtures / "run.kv4r", "notes\r\n");
    WriteText(program / "standin-engine.txt", "results\r\n" + fixtures.string() + "\r\n");
    made = true;
  }
  ~RunFolders() {
    if (made) fs::remove_all(root);
  }
};

void BM_AnalysisRun(benchmark::State& state) {
  RunFolders folders;
  if (!folders.made) {
    state.SkipWithError("no temporary folder");
    return;
  }
  CountingPrompter prompter;
  platform::SetPrompter(&prompter);
  NewProject();
  ProgramData->FileName = (folders.root / "wall.kv4d").string();
  BenchHost host;
  for (auto _ : state) {
    app::RunAnalysis(host, folders.program.string());
    if (!host.read) state.SkipWithError("the results were not read");
  }
  if (!prompter.other.empty() || prompter.completed != static_cast<int>(state.iterations()))
    state.SkipWithError(("the run did not complete: " + prompter.other).c_str());
  platform::SetPrompter(nullptr);
}
BENCHMARK(BM_AnalysisRun)->Unit(benchmark::kMillisecond);

// The floor: the saved project's bytes written at once, the file list
// written, the engine loaded, called and unloaded in the program folder, and
// its plot-data file read by the plain reader.
void BM_AnalysisRunPlainly(benchmark::State& state) {
  RunFolders folders;
  if (!folders.made) {
    state.SkipWithError("no temporary folder");
    return;
  }
  NewProject();
  const fs::path project = folders.root / "wall.kv4d";
  ProgramData->FileName = project.string();
  ProgramData->SaveToFile();
  const std::string projectText = bench::ReadFilePlainly(project.string());
  const std::string names = project.string() + "\r\n" + (folders.root / "wall.kv4o").string() + "\r\n" +
                            (folders.root / "wall.kv4p").string() + "\r\n" + (folders.root / "wall.kv4r").string() +
                            "\r\n";
  const fs::path before = fs::current_path();
  std::vector<double> values;
  for (auto _ : state) {
    WriteText(project, projectText);
    fs::current_path(folders.program);
    WriteText(app::kFileListName, names);
    void* library = dlopen((folders.program / app::kEngineLibraryName).c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* entry = library ? reinterpret_cast<void (*)(int)>(dlsym(library, app::kEngineEntryName)) : nullptr;
    if (entry == nullptr) {
      state.SkipWithError("the engine did not load");
      break;
    }
    entry(app::kEngineArgument);
    dlclose(library);
    std::remove(app::kFileListName);
    fs::current_path(before);
    if (bench::ReadFileOfNumbersPlainly((folders.root / "wall.kv4p").string(), values) == 0)
      state.SkipWithError("the results were not read");
  }
  fs::current_path(before);
}
BENCHMARK(BM_AnalysisRunPlainly)->Unit(benchmark::kMillisecond);
FLOOR_OF("BM_AnalysisRun", "BM_AnalysisRunPlainly", 0);
#endif

}  // namespace
