#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of
# inputs (default 100000), from seeds made of the test fixtures, shared out
# among the given number of processes per target (default 1). New inputs
# and any crash land in build/fuzz/; the last lines name each target's count.
#   fuzz/run.sh 1000000 4
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-100000}
jobs=${2:-1}
build=$root/build/fuzz
fixtures=$root/tests/fixtures

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
targets=(project_file_reader_fuzz plot_data_reader_fuzz column_stream_reader_fuzz evaluator_fuzz)
cmake --build "$build" --target "${targets[@]}" column_stream_seeds

# seed <target> <first byte in octal> <file>...: the files with the byte that
# sets the target's mode in front.
seed() {
  local dir=$build/corpus/$1 byte=$2
  shift 2
  mkdir -p "$dir"
  for file in "$@"; do
    { printf "\\$byte"; cat "$file"; } >"$dir/seed-$byte-$(basename "$(dirname "$file")")-$(basename "$file")"
  done
}

# The project reader's first byte picks the layout: 0 current, 1 version 3, 2 version 2.
projects=("$fixtures"/project/*.kv* "$fixtures"/main/*.kv* "$fixtures"/stages/*.kv*)
for format in 0 1 2; do seed project_file_reader_fuzz "$format" "${projects[@]}"; done
# The plot reader's: bit 0 English, bit 1 the long-term marker, bit 2 four pressure columns.
for state in 4 5 7; do seed plot_data_reader_fuzz "$state" "$fixtures"/plot/*.kv4p "$fixtures"/engine/run.kv4p; done
mkdir -p "$build/corpus/column_stream_reader_fuzz"
"$build/column_stream_seeds" "$build/corpus/column_stream_reader_fuzz"
mkdir -p "$build/corpus/evaluator_fuzz"
n=0
while IFS= read -r line; do
  printf '%s' "$line" >"$build/corpus/evaluator_fuzz/seed-$((n++))"
done <"$root/fuzz/seeds/evaluator.txt"

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
summary=()
failed=0
for target in "${targets[@]}"; do
  echo "== $target: $runs inputs in $jobs process(es)"
  pids=()
  for ((job = 0; job < jobs; job++)); do
    # The first processes take one input more where the count does not share evenly.
    share=$((runs / jobs + (job < runs % jobs ? 1 : 0)))
    "$build/$target" -runs="$share" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" >"$build/$target.$job.log" 2>&1 &
    pids+=($!)
  done
  done_runs=0
  target_failed=0
  for ((job = 0; job < jobs; job++)); do
    log=$build/$target.$job.log
    if wait "${pids[$job]}"; then
      done_runs=$((done_runs + $(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log")))
    else
      target_failed=1
      tail -30 "$log"
    fi
  done
  if ((target_failed)); then
    failed=1
    summary+=("$target: FAILED, see $build/$target.*.log")
  else
    summary+=("$target: $done_runs inputs run, no crash, hang, sanitizer report or failed property")
  fi
done
printf '%s\n' "${summary[@]}"
exit "$failed"
