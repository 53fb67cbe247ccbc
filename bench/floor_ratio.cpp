// The main of every benchmark program: Google Benchmark's console output,
// then the ratio of each benchmark to its floor.

#include "floor_ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Pair {
  std::string work, floor;
  double aim;
};

std::vector<Pair>& Pairs() {
  static std::vector<Pair> pairs;
  return pairs;
}

struct Measure {
  double seconds = 0.0;  // real time of one iteration
  double peakMemory = 0.0;
};

// Keeps the real time per iteration of every benchmark as the console shows
// it, the median of the repetitions when the run repeats them.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, Measure> measures;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the median stands for the benchmark: it comes last.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred || run.iterations == 0) continue;
      // The name without the iteration and time settings.
      const auto& name = run.run_name;
      Measure& m = measures[name.args.empty() ? name.function_name : name.function_name + "/" + name.args];
      m.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (const auto peak = run.counters.find("peak_memory"); peak != run.counters.end())
        m.peakMemory = peak->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

bench::FloorOf::FloorOf(const char* work, const char* floor, double aim) { Pairs().push_back({work, floor, aim}); }

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bool header = false;
  for (const Pair& pair : Pairs()) {
    const auto work = reporter.measures.find(pair.work);
    const auto floor = reporter.measures.find(pair.floor);
    if (work == reporter.measures.end() || floor == reporter.measures.end() || floor->second.seconds <= 0.0) continue;
    if (!header) std::printf("\nRatio to the floor, real time of the same run (medians when repeated):\n");
    header = true;
    std::printf("  %-32s %7.2fx  %s", pair.work.c_str(), work->second.seconds / floor->second.seconds,
                pair.floor.c_str());
    if (pair.aim > 0.0) std::printf("  (aim: at most %.2fx)", pair.aim);
    std::printf("\n");
    if (work->second.peakMemory > 0.0 && floor->second.peakMemory > 0.0)
      std::printf("  %-32s %7.2fx  peak memory of %s\n", "", work->second.peakMemory / floor->second.peakMemory,
                  pair.floor.c_str());
  }
  std::fflush(stdout);
  return 0;
}
