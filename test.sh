#!/usr/bin/env bash
# Sets everything up, builds with the sanitizers, runs every test headless,
# then the checks of scripts/checks.sh.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
# A compiler cache, when the machine has one, only speeds rebuilds.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The presets are in CMakePresets.json; the test preset runs the tests
# offscreen with the sanitizers' options.
cmake --preset sanitizers "${launcher[@]}" >/dev/null
cmake --build --preset sanitizers
ctest --preset sanitizers -j "$(nproc)"
bash scripts/checks.sh
