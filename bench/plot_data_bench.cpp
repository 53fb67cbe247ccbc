// Reading a plot-data file of the largest size the reader takes: 11 cases of
// 301 earth-pressure and 301 result rows, 51 p-y curves of 50 points each;
// beside its floor, the plain reader of the same file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/run/main_graphs.h"
#include "app/run/plot_data_reader.h"
#include "floor_ratio.h"
#include "plain_reader.h"
#include "project/program_data.h"
#include "support/plot_data_text.h"

namespace {

// Built once before main; both benchmarks write these same bytes, so they read identical files.
const std::string kText = testsupport::PlotFileText({301, 1, 51, 50, 11, 301});
const std::string kPath = (std::filesystem::temp_directory_path() / "korven-plot-bench.kv4p").string();

void BM_ReadLargestPlotFile(benchmark::State& state) {
  // Each benchmark writes the file before timing and removes it after, so neither relies on the
  // other's file.
  std::ofstream(kPath, std::ios::binary) << kText;
  app::TMainGraphs graphs;
  TProgramData project;
  const std::vector<app::TSoilLayer> layers{{1, 3.0L}, {4, 8.0L}, {7, 20.0L}};
  for (auto _ : state) {
    if (!app::ReadPlotFile(kPath, false, graphs, project, layers)) state.SkipWithError("the file was not read");
    // Indices 10 and 300 are the highest for 11 cases of 301 rows; reading one stored point keeps
    // the read from being dropped.
    benchmark::DoNotOptimize(graphs.pltDef.Points(10, 300).X);
  }
  // Counts the whole file each iteration, on the same basis as the floor, so the two throughputs
  // compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kText.size()));
  std::remove(kPath.c_str());
}
BENCHMARK(BM_ReadLargestPlotFile)->Unit(benchmark::kMillisecond);

void BM_ReadPlotFilePlainly(benchmark::State& state) {
  std::ofstream(kPath, std::ios::binary) << kText;
  std::vector<double> values;
  for (auto _ : state) benchmark::DoNotOptimize(bench::ReadFileOfNumbersPlainly(kPath, values));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kText.size()));
  std::remove(kPath.c_str());
}
BENCHMARK(BM_ReadPlotFilePlainly)->Unit(benchmark::kMillisecond);
// With an aim of 1.5 the printed ratio should stay at most 1.50x.
FLOOR_OF("BM_ReadLargestPlotFile", "BM_ReadPlotFilePlainly", 1.5);

}  // namespace
