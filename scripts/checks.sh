#!/usr/bin/env bash
# The checks the sources keep beyond the tests, run by test.sh after them:
# the layout of .clang-format, a build with clang whose warnings are errors,
# and .clang-tidy's checks with its warnings as errors. A step that fails
# does not stop the others, so one run shows every finding, and the last
# lines name the steps that failed.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, caps the parallel jobs (default: one
# a core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
build=build/clang

failed=()
fail() {
  echo "checks: $*" >&2
  failed+=("$*")
}
# Each step's time, and the processor time it took: the time it would take
# on one core.
cpu_file=$(mktemp)
trap 'rm -f "$cpu_file"' EXIT
cpu_seconds() {
  awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$cpu_file"
}
step() {
  times >"$cpu_file" # here, not in a subshell: the times of this shell's children
  local cpu
  cpu=$(cpu_seconds)
  echo "checks: $1 took $((SECONDS - start)) s, $((cpu - cpu_start)) s of processor time"
  start=$SECONDS
  cpu_start=$cpu
}
start=$SECONDS
cpu_start=0

# Tracked files only: a fresh clone has exactly these.
git ls-files -z -- '*.cpp' '*.h' '*.c' | xargs -0 -r -n 50 -P "$jobs" clang-format --dry-run --Werror ||
  fail "the files above are not laid out as .clang-format says (clang-format -i FILE lays them out)"
step format

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset clang "${launcher[@]}" >/dev/null || {
  fail "configuring the clang build in $build failed"
  exit 1
}
# -k 0: every file that fails, not just the first.
cmake --build --preset clang -j "$jobs" -- -k 0 || fail "the clang build in $build failed (its warnings are errors)"
step "clang build"

# The tracked sources of the program, the tests and the benches that the
# clang build compiles, from its compile database: the generated ones and
# fuzz/ (built by its own project) are left out.
root=$(pwd)
mapfile -t sources < <(
  comm -12 <(git ls-files -- 'src/*.cpp' 'src/*.c' 'tests/*.cpp' 'tests/*.c' 'bench/*.cpp' 'bench/*.c' |
    sed "s|^|$root/|" | sort -u) \
    <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | sort -u))
[ ${#sources[@]} -gt 0 ] || {
  fail "no source of $build/compile_commands.json to check"
  exit 1
}
# Each file's findings are printed at once, so parallel runs do not mix them;
# any warning fails, whatever clang-tidy's exit code says.
tidy_one() {
  local out
  if out=$(clang-tidy -p "$1" --quiet --warnings-as-errors='*' "$2" 2>&1) && ! grep -q 'warning:\|error:' <<<"$out"; then
    return 0
  fi
  printf '%s\n' "$out"
  return 1
}
export -f tidy_one
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'tidy_one "$@"' _ "$build" ||
  fail "clang-tidy found the warnings above (.clang-tidy's checks, warnings as errors)"
step "clang-tidy (${#sources[@]} files)"

if [ ${#failed[@]} -gt 0 ]; then
  printf 'checks: FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "checks: all passed"
