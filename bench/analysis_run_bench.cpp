// The overhead of one analysis run around a stand-in engine that returns at
// once: save, file list, load, call, read of a full plot-data file (11
// cases of 301 rows, 51 p-y curves of 50 points), unload.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/run/analysis_run.h"
#include "app/run/main_graphs.h"
#include "app/run/plot_data_reader.h"
#include "platform/prompt.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "support/plot_data_text.h"

namespace {

namespace fs = std::filesystem;

#ifdef KORVEN_STANDIN_ENGINE
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
#endif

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
  TMainGraphs graphs;
  bool read = false;
  bool SaveProject() override {
    ProgramData->SaveToFile();
    return true;
  }
  std::string ProjectFileName() override { return ProgramData->FileName; }
  void ReadResults(const std::string& plotFileName) override {
    read = ReadPlotFile(plotFileName, true, graphs, *ProgramData, SoilLayersOf(ProjectTables().NewSoil));
  }
  void UpdateResultButtons() override {}
  void BeginWait() override {}
  void EndWait() override {}
};

void BM_AnalysisRun(benchmark::State& state) {
#ifndef KORVEN_STANDIN_ENGINE
  state.SkipWithError("built without the stand-in engine (the tests are off)");
#else
  std::string pattern = (fs::temp_directory_path() / "korven-run-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path root = pattern;
  const fs::path program = root / "program";
  const fs::path fixtures = root / "fixtures";
  fs::create_directories(program);
  fs::create_directories(fixtures);
  fs::copy_file(KORVEN_STANDIN_ENGINE, program / app::kEngineLibraryName);
  WriteText(fixtures / "run.kv4p", testsupport::PlotFileText({301, 2, 51, 50, 11, 301}));
  WriteText(fixtures / "run.kv4o", "report\r\n");
  WriteText(fixtures / "run.kv4r", "notes\r\n");
  WriteText(program / "standin-engine.txt", "results\r\n" + fixtures.string() + "\r\n");

  CountingPrompter prompter;
  platform::SetPrompter(&prompter);
  NewProject();
  ProgramData->FileName = (root / "wall.kv4d").string();
  BenchHost host;
  for (auto _ : state) {
    app::RunAnalysis(host, program.string());
    if (!host.read) state.SkipWithError("the results were not read");
  }
  if (!prompter.other.empty() || prompter.completed != static_cast<int>(state.iterations()))
    state.SkipWithError(("the run did not complete: " + prompter.other).c_str());
  platform::SetPrompter(nullptr);
  fs::remove_all(root);
#endif
}
BENCHMARK(BM_AnalysisRun)->Unit(benchmark::kMillisecond);

}  // namespace
