// Replays a fuzz target's seeds through its entry, LLVMFuzzerTestOneInput, as
// libFuzzer would run them, in a plain program built by any compiler: the
// seeds fuzz/seeds.list names for the target, then every file in the folders
// given after it. A failed property aborts, and the input named last is the
// one that failed.
//   <target>_replay SEEDS_LIST ROOT TARGET [FOLDER...]
#include <glob.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Only some targets have it; libFuzzer finds it the same way.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

struct TInput {
  std::string Name;
  std::string Bytes;
};

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Matches(const std::string& pattern) {
  glob_t found{};
  std::vector<std::string> paths;
  if (glob(pattern.c_str(), 0, nullptr, &found) == 0) paths.assign(found.gl_pathv, found.gl_pathv + found.gl_pathc);
  globfree(&found);
  return paths;
}

// The inputs one line of the list makes of one file.
void AddInputs(const std::string& how, const std::string& path, std::vector<TInput>& inputs) {
  const std::string bytes = FileBytes(path);
  if (how == "whole") {
    inputs.push_back({path, bytes});
  } else if (how == "lines") {
    std::istringstream lines(bytes);
    int number = 0;
    for (std::string line; std::getline(lines, line);)
      inputs.push_back({path + " line " + std::to_string(++number), line});
  } else {
    std::istringstream values(how);
    for (std::string value; std::getline(values, value, ',');)
      inputs.push_back({path + " after byte " + value, std::string(1, static_cast<char>(std::stoi(value))) + bytes});
  }
}

std::vector<TInput> ListedInputs(const std::string& list, const std::string& root, const std::string& target) {
  std::vector<TInput> inputs;
  std::istringstream lines(FileBytes(list));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name, how;
    if (!(words >> name >> how) || name != target) continue;
    for (std::string pattern; words >> pattern;)
      for (const std::string& path : Matches(root + "/" + pattern)) AddInputs(how, path, inputs);
  }
  return inputs;
}

void AddFolder(const std::string& folder, std::vector<TInput>& inputs) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) inputs.push_back({path, FileBytes(path)});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SEEDS_LIST ROOT TARGET [FOLDER...]\n", argv[0]);
    return 2;
  }
  std::vector<TInput> inputs = ListedInputs(argv[1], argv[2], argv[3]);
  for (int i = 4; i < argc; ++i) AddFolder(argv[i], inputs);
  if (inputs.empty()) {
    std::fprintf(stderr, "no seeds for %s\n", argv[3]);
    return 1;
  }
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  for (const TInput& input : inputs) {
    std::printf("%s\n", input.Name.c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.Bytes.data()), input.Bytes.size());
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}
