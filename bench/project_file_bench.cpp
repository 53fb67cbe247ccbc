// Writing and reading a large project: every table at its row limit, every
// curve at its point limit, long-term block on; each beside its floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "floor_ratio.h"
#include "plain_reader.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/sample_project.h"

namespace {

const std::string kFile = (std::filesystem::temp_directory_path() / "korven_bench_project.kv4d").string();
const std::string kPlainFile = (std::filesystem::temp_directory_path() / "korven_bench_plain.kv4d").string();

void MakeLargeProject() {
  NewProject();
  sample::FillLargestProject(*ProgramData);
  ProgramData->FileName = kFile;
}

void BM_WriteLargeProject(benchmark::State& state) {
  MakeLargeProject();
  for (auto _ : state) ProgramData->SaveToFile();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(kFile)));
}
BENCHMARK(BM_WriteLargeProject)->Unit(benchmark::kMillisecond);

// The floors of the writer: as many numbers as the file holds, each written
// with std::to_chars to 8 digits, a blank after each, a line end every six,
// into one buffer written durably as the program writes (a temporary file
// flushed to disk, renamed over the target, the folder flushed): the file's
// values read back as long double, the program's type, and beside it the
// same as double.
template <class Real>
void WritePlainly(benchmark::State& state) {
  MakeLargeProject();
  ProgramData->SaveToFile();
  std::vector<Real> values;
  bench::ReadWordsPlainly(bench::ReadFilePlainly(kFile), values);
  const std::string temporary = kPlainFile + ".tmp";
  std::string text;
  for (auto _ : state) {
    text.clear();
    char word[64];
    for (size_t i = 0; i < values.size(); ++i) {
      const auto end = std::to_chars(word, word + sizeof word, values[i], std::chars_format::general, 8).ptr;
      text.append(word, end);
      text += i % 6 == 5 ? "\r\n" : " ";
    }
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    for (size_t done = 0; fd >= 0 && done < text.size();) {
      const ssize_t n = write(fd, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (fd >= 0) {
      fsync(fd);
      close(fd);
    }
    std::rename(temporary.c_str(), kPlainFile.c_str());
    const int folder = open(std::filesystem::temp_directory_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      fsync(folder);
      close(folder);
    }
  }
  std::remove(kPlainFile.c_str());
}
void BM_WriteLongDoublesPlainly(benchmark::State& state) { WritePlainly<long double>(state); }
void BM_WriteDoublesPlainly(benchmark::State& state) { WritePlainly<double>(state); }
BENCHMARK(BM_WriteLongDoublesPlainly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDoublesPlainly)->Unit(benchmark::kMillisecond);
FLOOR_OF("BM_WriteLargeProject", "BM_WriteDoublesPlainly", 1.5);
FLOOR_OF("BM_WriteLargeProject", "BM_WriteLongDoublesPlainly", 0);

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

void BM_ReadPlainly(benchmark::State& state) {
  MakeLargeProject();
  ProgramData->SaveToFile();
  std::vector<double> values;
  for (auto _ : state) benchmark::DoNotOptimize(bench::ReadFileOfNumbersPlainly(kFile, values));
  state.counters["numbers"] = static_cast<double>(values.size());
}
BENCHMARK(BM_ReadPlainly)->Unit(benchmark::kMillisecond);
FLOOR_OF("BM_ReadLargeProject", "BM_ReadPlainly", 2.0);

// The part of every read that does not depend on the file; shown beside the
// read, no floor of its own.
void BM_NewProject(benchmark::State& state) {
  MakeLargeProject();
  for (auto _ : state) benchmark::DoNotOptimize(std::make_unique<TProgramData>());
}
BENCHMARK(BM_NewProject)->Unit(benchmark::kMillisecond);

}  // namespace
