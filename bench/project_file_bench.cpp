// Writing and reading a large project: every table at its row limit, every
// curve at its point limit, long-term block on.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/sample_project.h"

namespace {

const std::string kFile = (std::filesystem::temp_directory_path() / "korven_bench_project.kv4d").string();

void MakeLargeProject() {
  NewProject();
  TProgramData& p = *ProgramData;
  sample::FillScalars(p);
  sample::FillTables(ProjectTables(), 100, 100, true);
  sample::AllOptionsOn(p);
  p.LongTermAnalysis = true;
  p.FileName = kFile;
}

void BM_WriteLargeProject(benchmark::State& state) {
  MakeLargeProject();
  for (auto _ : state) ProgramData->SaveToFile();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(kFile)));
}
BENCHMARK(BM_WriteLargeProject)->Unit(benchmark::kMillisecond);

void BM_ReadLargeProject(benchmark::State& state) {
  MakeLargeProject();
  ProgramData->SaveToFile();
  const auto size = static_cast<int64_t>(std::filesystem::file_size(kFile));
  for (auto _ : state) {
    TReadOutcome outcome;
    auto project = TProgramData::CreateFromFile(kFile, 1, &outcome);
    if (outcome != TReadOutcome::Complete) state.SkipWithError("incomplete read");
    benchmark::DoNotOptimize(project);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ReadLargeProject)->Unit(benchmark::kMillisecond);

// The part of every read that does not depend on the file.
void BM_NewProject(benchmark::State& state) {
  MakeLargeProject();
  for (auto _ : state) benchmark::DoNotOptimize(std::make_unique<TProgramData>());
}
BENCHMARK(BM_NewProject)->Unit(benchmark::kMillisecond);

}  // namespace
