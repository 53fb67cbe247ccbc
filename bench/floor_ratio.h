#pragma once
// Each benchmark stands beside its floor, the plainest way of doing the same
// work, measured in the same run. FLOOR_OF("work", "floor", aim) pairs two
// benchmarks by their full names ("BM_Name" or "BM_Name/6400" with an
// argument); after the run the shared main prints the ratio
// of their real times (and of their peak memory when both report
// "peak_memory"), with the aim beside it when one is given (0: none).

namespace bench {

struct FloorOf {
  FloorOf(const char* work, const char* floor, double aim);
};

}  // namespace bench

#define FLOOR_OF_JOIN2(a, b) a##b
#define FLOOR_OF_JOIN(a, b) FLOOR_OF_JOIN2(a, b)
#define FLOOR_OF(work, floor, aim) \
  const bench::FloorOf FLOOR_OF_JOIN(floorOf, __LINE__) { work, floor, aim }
