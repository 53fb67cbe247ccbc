#pragma once
// What every fuzz target shares: a failed property names itself and aborts,
// which libFuzzer and the replay tests both report with the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The input after its first byte, which sets the target's mode.
inline std::string TextAfterMode(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data + 1), size - 1);
}
