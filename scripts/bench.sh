#!/usr/bin/env bash
# Set-up, build, then run every benchmark and print its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$(mktemp -d)"
for b in build/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] && "$b"
done
