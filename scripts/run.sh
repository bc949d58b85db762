#!/usr/bin/env bash
# Set-up, build, then start the program from its folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh lanhengji   # the program only; the test command builds the rest
exec ./build/lanhengji
