// Making and freeing a thousand tables while a hundred thousand others
// exist, beside its floor, the same with no other table: a table leaves the
// list of every table at the same cost however many there are, so the two
// should take the same time.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "floor_ratio.h"
#include "gridtable/grid_table.h"

namespace {

constexpr int kTables = 1000;

void MakeAndFree(benchmark::State& state) {
  std::vector<std::unique_ptr<TGridTable>> others(static_cast<size_t>(state.range(0)));
  for (auto& other : others) other = std::make_unique<TGridTable>();
  std::vector<std::unique_ptr<TGridTable>> tables(kTables);
  for (auto _ : state) {
    for (auto& table : tables) table = std::make_unique<TGridTable>();
    // In the order they were made, as the rows of a table free theirs.
    for (auto& table : tables) table.reset();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kTables);
}

void BM_FreeTablesAmongMany(benchmark::State& state) { MakeAndFree(state); }
BENCHMARK(BM_FreeTablesAmongMany)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FreeTablesAlone(benchmark::State& state) { MakeAndFree(state); }
BENCHMARK(BM_FreeTablesAlone)->Arg(0)->Unit(benchmark::kMicrosecond);
FLOOR_OF("BM_FreeTablesAmongMany/100000", "BM_FreeTablesAlone/0", 1.5);

}  // namespace
