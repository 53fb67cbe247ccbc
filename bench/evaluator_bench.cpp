// Time to evaluate typed entries: a short one and a 60-character one with
// functions and parentheses; each beside its floor, a plain recursive-descent
// evaluator of the same text.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "common/evaluator.h"
#include "floor_ratio.h"

namespace {

// Both entries are timed by the program's evaluator and by PlainEvaluator, which must agree first.
// Traced through PlainEvaluator, the short one gives 27: 2-5 in the parentheses is -3, ^ binds
// tighter than *, so (-3)^2 = 9 and 3*9 = 27.
const std::string kShort = "3*(2-5)^2";
const std::string kLong = "sqrt(abs(12.5-3^2))*(sin(0.5)+cos(0.25))/ln(10)-round(7/3)+1";

// Numbers, + - * / ^, parentheses, unary minus and the functions of the
// long entry; no checks.
class PlainEvaluator {
 public:
  explicit PlainEvaluator(std::string_view text) : text_(text) {}
  // pos_ is never reset, so an object evaluates its text once; the benchmarks build a fresh one
  // for each call.
  long double Value() { return Sum(); }

 private:
  bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  // The operator is consumed in the condition, which is sequenced before either branch, so Product
  // starts after the sign; the loop folds left, so 8-2-1 is (8-2)-1 = 5.
  long double Sum() {
    long double value = Product();
    while (At('+') || At('-')) value = text_[pos_++] == '+' ? value + Product() : value - Product();
    return value;
  }
  long double Product() {
    long double value = Power();
    while (At('*') || At('/')) value = text_[pos_++] == '*' ? value * Power() : value / Power();
    return value;
  }
  long double Power() {
    long double value = Unary();
    // Powers fold left too: 2^3^2 is (2^3)^2 = 64. Each operand is a Unary, so -2^2 is (-2)^2 = 4.
    while (At('^')) {
      ++pos_;
      value = std::pow(value, Unary());
    }
    return value;
  }
  long double Unary() {
    if (At('-')) {
      ++pos_;
      return -Unary();
    }
    if (At('(')) {
      ++pos_;
      const long double value = Sum();
      ++pos_;
      return value;
    }
    // A run of lowercase letters is a function name whose argument is the next Unary, so in
    // sqrt(...) the parenthesis is that argument.
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= 'a' && text_[pos_] <= 'z') ++pos_;
    if (pos_ > start) {
      const std::string_view name = text_.substr(start, pos_ - start);
      return Apply(name, Unary());
    }
    // If no number starts here, from_chars leaves ptr at the start and number untouched, so pos_
    // stays put and 0 is returned.
    double number = 0.0;
    pos_ = static_cast<size_t>(std::from_chars(text_.data() + pos_, text_.data() + text_.size(), number).ptr -
                               text_.data());
    return number;
  }
  static long double Apply(std::string_view name, long double x) {
    if (name == "sqrt") return std::sqrt(x);
    if (name == "abs") return std::fabs(x);
    if (name == "sin") return std::sin(x);
    if (name == "cos") return std::cos(x);
    if (name == "ln") return std::log(x);
    // Any other name, round included, rounds in the current mode; in the default one round(7/3) =
    // round(2.33) gives 2.
    return std::nearbyint(x);
  }

  std::string_view text_;
  size_t pos_ = 0;
};

void Evaluate(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateExpression(text));
}

void EvaluatePlainly(benchmark::State& state, const std::string& text) {
  // Checked once before timing, to a relative 1e-12; an expected value of 0 passes only on an
  // exact match.
  const long double expected = EvaluateExpression(text);
  if (std::fabs(PlainEvaluator(text).Value() - expected) > 1e-12L * std::fabs(expected))
    state.SkipWithError("the plain evaluator does not give the same value");
  for (auto _ : state) benchmark::DoNotOptimize(PlainEvaluator(text).Value());
}

void BM_EvaluateShort(benchmark::State& state) { Evaluate(state, kShort); }
void BM_EvaluateLong(benchmark::State& state) { Evaluate(state, kLong); }
void BM_EvaluateShortPlainly(benchmark::State& state) { EvaluatePlainly(state, kShort); }
void BM_EvaluateLongPlainly(benchmark::State& state) { EvaluatePlainly(state, kLong); }

BENCHMARK(BM_EvaluateShort);
BENCHMARK(BM_EvaluateShortPlainly);
BENCHMARK(BM_EvaluateLong);
BENCHMARK(BM_EvaluateLongPlainly);
FLOOR_OF("BM_EvaluateShort", "BM_EvaluateShortPlainly", 0);
FLOOR_OF("BM_EvaluateLong", "BM_EvaluateLongPlainly", 0);

}  // namespace
