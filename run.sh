#!/usr/bin/env bash
# Sets everything up, builds the program and starts it: ./run.sh [project.kv4d]
# A project named by a relative path is found from the folder run.sh was
# started in, as the program itself would find it.
set -euo pipefail
here=$(pwd)
repo=$(cd "$(dirname "$0")" && pwd)
cd "$repo"
bash scripts/deps.sh
# A compiler cache, when the machine has one, only speeds rebuilds.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release "${launcher[@]}" >/dev/null
cmake --build --preset release
cd "$here"
exec "$repo/build/release/src/app/Korven2012" "$@"
