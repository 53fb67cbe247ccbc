// Reading a plot-data file of the largest size the reader takes: 11 cases of
// 301 earth-pressure and 301 result rows, 51 p-y curves of 50 points each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/run/main_graphs.h"
#include "app/run/plot_data_reader.h"
#include "project/program_data.h"
#include "support/plot_data_text.h"

namespace {

void BM_ReadLargestPlotFile(benchmark::State& state) {
  const std::string text = testsupport::PlotFileText({301, 1, 51, 50, 11, 301});
  const std::string path = (std::filesystem::temp_directory_path() / "korven-plot-bench.kv4p").string();
  std::ofstream(path, std::ios::binary) << text;

  TMainGraphs graphs;
  TProgramData project;
  const std::vector<TSoilLayer> layers{{1, 3.0L}, {4, 8.0L}, {7, 20.0L}};
  for (auto _ : state) {
    if (!ReadPlotFile(path, false, graphs, project, layers)) state.SkipWithError("the file was not read");
    benchmark::DoNotOptimize(graphs.pltDef.Points(10, 300).X);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadLargestPlotFile)->Unit(benchmark::kMillisecond);

}  // namespace
