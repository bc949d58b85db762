#!/usr/bin/env bash
# Configures and builds into build/ (a ready program folder): every target, or only the targets
# named (scripts/run.sh builds only the program).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if (($#)); then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi
