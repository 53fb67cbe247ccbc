#!/usr/bin/env bash
# Sets everything up, builds the program and starts it: ./run.sh [project.kv4d]
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
# A compiler cache, when the machine has one, only speeds rebuilds.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEN_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build/release
if [ -x build/release/src/app/Korven2012 ]; then
  exec build/release/src/app/Korven2012 "$@"
fi
echo "Built; the program's main window is not part of this build yet."
