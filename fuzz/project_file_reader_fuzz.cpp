// The project file reader on any bytes: it must never crash, hang or
// allocate without bound, and whatever it read must write a file that reads
// back completely and writes again to the same bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "project/program_data.h"

namespace {

// In memory where there is such a folder: every run saves twice.
const std::string kDir = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/korven-fuzz-" +
                         std::to_string(getpid());

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool made = [] { return mkdir(kDir.c_str(), 0700) == 0 || errno == EEXIST; }();
  if (!made || size == 0) return 0;
  const int format = 1 + data[0] % 3;
  const std::string input = kDir + "/input.kv4d";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  TReadOutcome outcome;
  ProgramData = TProgramData::CreateFromFile(input, format, &outcome);
  // Staged projects are joined from stage files, never written whole.
  if (ProgramData->StageCount != 1) return 0;

  const std::string first = kDir + "/first.kv4d";
  const std::string second = kDir + "/second.kv4d";
  ProgramData->FileName = first;
  ProgramData->SaveToFile();
  ProgramData = TProgramData::CreateFromFile(first, 1, &outcome);
  if (outcome != TReadOutcome::Complete) {
    std::fprintf(stderr, "the written file does not read back\n");
    std::abort();
  }
  ProgramData->FileName = second;
  ProgramData->SaveToFile();
  if (Slurp(first) != Slurp(second)) {
    std::fprintf(stderr, "write, read and write again differ\n");
    std::abort();
  }
  return 0;
}
