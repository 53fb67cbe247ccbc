// Start-up, timed from the start of the process to the first idle of its
// event loop after the main window shows: the program on a new project and
// on the largest project (every table at its limit) with a full plot-data
// file beside it. Their floor is what the program must show at start done
// plainly: a main window of the same menus, items, painted toolbar pictures
// and status text (its shape taken from the program's own start). A bare
// main window with an MDI area stands beside it for reference. Each is
// started as a process with its own empty settings.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "floor_ratio.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/sample_project.h"
#include "support/plot_data_text.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder of the run: settings, and the largest project with its plot data.
struct StartFolder {
  fs::path root;
  std::string largest;
  StartFolder() {
    std::string pattern = (fs::temp_directory_path() / "korven-start-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    root = pattern;
    fs::create_directories(root / "settings");
    largest = (root / "Largest.kv4d").string();
    NewProject();
    sample::FillLargestProject(*ProgramData);
    ProgramData->FileName = largest;
    ProgramData->SaveToFile();
    std::ofstream(root / "Largest.kv4p", std::ios::binary) << testsupport::PlotFileText({301, 1, 51, 50, 11, 301});
  }
  ~StartFolder() {
    if (!root.empty()) fs::remove_all(root);
  }
};

const StartFolder& Folder() {
  static const StartFolder folder;
  return folder;
}

struct Outcome {
  std::string output;  // the caption the probe printed
  long peakKilobytes = 0;
  bool exited = false;
};

// Starts program with arguments in the run's folder and waits for its end.
Outcome Start(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) environment.emplace_back(*e);
  environment.push_back("XDG_CONFIG_HOME=" + (Folder().root / "settings").string());
  if (getenv("DISPLAY") == nullptr && getenv("QT_QPA_PLATFORM") == nullptr)
    environment.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  Outcome outcome;
  int out[2];
  if (pipe(out) != 0) return outcome;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, Folder().root.c_str());
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned == 0) {
    char buffer[512];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
      outcome.output.append(buffer, static_cast<size_t>(got));
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      outcome.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      outcome.peakKilobytes = usage.ru_maxrss;
    }
  }
  close(out[0]);
  return outcome;
}

void TimeStarts(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
                const std::string& caption) {
  if (Folder().root.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  long peak = 0;
  for (auto _ : state) {
    const Outcome outcome = Start(program, arguments);
    if (!outcome.exited || outcome.output.find(caption) == std::string::npos) {
      state.SkipWithError(("the start did not reach its window: " + outcome.output).c_str());
      break;
    }
    peak = std::max(peak, outcome.peakKilobytes);
  }
  state.counters["peak_memory"] = static_cast<double>(peak) * 1024.0;
}

// The shape the program's window shows on a new project, as the fair
// floor's arguments.
const std::vector<std::string>& ProgramShape() {
  static const std::vector<std::string> shape = [] {
    const std::string output = Start(KORVEN_STARTUP_PROBE, {}).output;
    std::vector<std::string> counts;
    const size_t at = output.find("shape ");
    if (at == std::string::npos) return counts;
    std::istringstream line(output.substr(at + 6));
    for (std::string count; counts.size() < 5 && line >> count;) counts.push_back(count);
    return counts;
  }();
  return shape;
}

void BM_StartNewProject(benchmark::State& state) { TimeStarts(state, KORVEN_STARTUP_PROBE, {}, "NewWall.kv4d"); }
void BM_StartLargestProject(benchmark::State& state) {
  TimeStarts(state, KORVEN_STARTUP_PROBE, {Folder().largest}, "Largest.kv4d");
}
void BM_StartFairWindow(benchmark::State& state) {
  if (ProgramShape().size() != 5) {
    state.SkipWithError("the program's start printed no shape");
    return;
  }
  TimeStarts(state, KORVEN_FAIR_WINDOW_PROBE, ProgramShape(), "fair");
}
void BM_StartBareWindow(benchmark::State& state) { TimeStarts(state, KORVEN_BARE_WINDOW_PROBE, {}, "bare"); }

BENCHMARK(BM_StartNewProject)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);
BENCHMARK(BM_StartLargestProject)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);
BENCHMARK(BM_StartFairWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);
FLOOR_OF("BM_StartNewProject", "BM_StartFairWindow", 1.05);
FLOOR_OF("BM_StartLargestProject", "BM_StartFairWindow", 1.15);
FLOOR_OF("BM_StartNewProject", "BM_StartBareWindow", 0);
FLOOR_OF("BM_StartLargestProject", "BM_StartBareWindow", 0);

}  // namespace
