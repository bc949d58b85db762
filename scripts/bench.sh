#!/usr/bin/env bash
# Set-up, build, then run every benchmark and print its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$(mktemp -d)"
# Each benchmark prints its figures and exits non-zero when it misses its bar; all of them run.
status=0
for b in build/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then
    "$b" || status=1
  fi
done
exit $status
