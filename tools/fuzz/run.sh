#!/usr/bin/env bash
# Builds the fuzz target with clang under AddressSanitizer and UndefinedBehaviorSanitizer in its
# own build folder and runs it on the recorded service responses.
#   tools/fuzz/run.sh [seconds]      (default 180)
# Crashing inputs are written to build-fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-180}"
build="${LUMAVERE_FUZZ_BUILD_DIR:-$root/build-fuzz}"

cmake -S "$root/tools/fuzz/project" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2

corpus="$build/corpus"
mkdir -p "$corpus" "$build/artifacts"
cp -n "$root"/tests/fixtures/ll2/*.json "$corpus/"
printf 'PT1H30M' >"$corpus/duration"
printf '2025-07-05T14:30:00+03:00' >"$corpus/date_time"

"$build/fuzz_records" "$corpus" -max_total_time="$seconds" -max_len=200000 -timeout=10 \
  -dict="$root/tools/fuzz/records.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1
