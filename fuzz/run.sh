#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of
# inputs (default 100000), from the seeds fuzz/seeds.list names, shared out
# among the given number of processes per target (default 1). New inputs
# and any crash land in build/fuzz/; the last lines give each target's count
# and speed. Only the targets named after the two numbers run, when any are.
#   fuzz/run.sh 1000000 3 [target...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-100000}
jobs=${2:-1}
build=$root/build/fuzz

targets=(project_file_reader_fuzz stage_reader_fuzz unit_switch_fuzz plot_data_reader_fuzz column_stream_reader_fuzz
  evaluator_fuzz)
(($# > 2)) && targets=("${@:3}")

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The preset is in fuzz/CMakePresets.json and builds into $build.
cmake -S "$root/fuzz" --preset fuzz "${launcher[@]}" >/dev/null
cmake --build "$build" -j 4 --target "${targets[@]}" column_stream_seeds

# The seeds of every target, as fuzz/seeds.list describes them.
cd "$root"
shopt -s nullglob
while read -r target how patterns; do
  [[ -z $target || $target == \#* ]] && continue
  dir=$build/corpus/$target
  mkdir -p "$dir"
  # shellcheck disable=SC2086 # the patterns are meant to expand
  for file in $patterns; do
    name=seed-$(basename "$(dirname "$file")")-$(basename "$file")
    case $how in
      whole) cp "$file" "$dir/$name" ;;
      lines)
        n=0
        while IFS= read -r line; do printf '%s' "$line" >"$dir/$name-$((n++))"; done <"$file"
        ;;
      *)
        for byte in ${how//,/ }; do
          { printf "\\$(printf %03o "$byte")"; cat "$file"; } >"$dir/$name-$byte"
        done
        ;;
    esac
  done
done <"$root/fuzz/seeds.list"
"$build/column_stream_seeds" "$build/corpus/column_stream_reader_fuzz"

mkdir -p "$build/artifacts"
# A small quarantine and short allocation stacks keep the allocation-heavy
# targets fast; a reported input replays with the full stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:quarantine_size_mb=16:malloc_context_size=2}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
summary=()
failed=0
for target in "${targets[@]}"; do
  echo "== $target: $runs inputs in $jobs process(es)"
  pids=()
  start=$SECONDS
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
  seconds=$((SECONDS - start > 0 ? SECONDS - start : 1))
  if ((target_failed)); then
    failed=1
    summary+=("$target: FAILED, see $build/$target.*.log")
  else
    summary+=("$target: $done_runs inputs run in ${seconds} s ($((done_runs / seconds)) a second, $jobs process(es)), no crash, hang, sanitizer report or failed property")
  fi
done
printf '%s\n' "${summary[@]}"
exit "$failed"
