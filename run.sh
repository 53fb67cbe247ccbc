#!/usr/bin/env bash
# Sets everything up, builds the program and starts it: ./run.sh [project.kv4d]
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEN_TESTS=OFF >/dev/null
cmake --build build/release
if [ -x build/release/src/app/Korven2012 ]; then
  exec build/release/src/app/Korven2012 "$@"
fi
echo "Built; the program's main window is not part of this build yet."
