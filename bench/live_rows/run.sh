#!/usr/bin/env bash
# Builds bench_live_rows and runs it: 30 launch rows for 20 s with live
# countdowns and 20 s without, CPU time per second of wall time for each.
#   bench/live_rows/run.sh [--seconds N]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${LUMAVERE_BENCH_BUILD_DIR:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMAVERE_BUILD_BENCH=ON \
  -DLUMAVERE_BUILD_TESTS=OFF -DLUMAVERE_BUILD_TOOLS=ON >/dev/null
cmake --build "$build" -j2 --target bench_live_rows
"$build/bench/live_rows/bench_live_rows" "$@"
