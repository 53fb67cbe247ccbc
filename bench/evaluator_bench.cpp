// Time to evaluate typed entries: a short one and a 60-character one with
// functions and parentheses.

#include <benchmark/benchmark.h>

#include <string>

#include "common/evaluator.h"

namespace {

void Evaluate(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateExpression(text));
}

const std::string kShort = "3*(2-5)^2";
const std::string kLong = "sqrt(abs(12.5-3^2))*(sin(0.5)+cos(0.25))/ln(10)-round(7/3)+1";

void BM_EvaluateShort(benchmark::State& state) { Evaluate(state, kShort); }
void BM_EvaluateLong(benchmark::State& state) { Evaluate(state, kLong); }

BENCHMARK(BM_EvaluateShort);
BENCHMARK(BM_EvaluateLong);

}  // namespace
