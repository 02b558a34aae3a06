#!/usr/bin/env bash
# Builds the fuzz targets with clang under libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (in build/fuzz, where the test suite builds them too) and fuzzes one of them, starting from its
# kept corpus.
#   tools/fuzz/run.sh <target> [seconds]      (default 180 s; the targets are listed in targets.cmake)
# New inputs go to build/fuzz/corpus/<target>/, crashing inputs to build/fuzz/artifacts/<target>/.
# Once its fault is mended, a crashing input is kept in tools/fuzz/corpus/<target>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
target="${1:?usage: tools/fuzz/run.sh <target> [seconds]}"
seconds="${2:-180}"
build="${LUMAVERE_FUZZ_BUILD_DIR:-$root/build/fuzz}"
kept="$root/tools/fuzz/corpus/$target"
[ -d "$kept" ] || { echo "unknown fuzz target: $target" >&2; exit 2; }

cxx="$(command -v clang++ || command -v clang++-14)"
cmake -S "$root/tools/fuzz/project" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target "fuzz_$target"

corpus="$build/corpus/$target"
artifacts="$build/artifacts/$target"
mkdir -p "$corpus" "$artifacts"
options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$artifacts/" -print_final_stats=1)
[ -f "$root/tools/fuzz/$target.dict" ] && options+=(-dict="$root/tools/fuzz/$target.dict")
if [ "$target" = records ]; then
  # The recorded service answers are larger than anything the kept corpus holds.
  cp -n "$root"/tests/fixtures/ll2/*.json "$corpus/"
  options+=(-max_len=200000)
else
  options+=(-max_len=16384)
fi
"$build/fuzz_$target" "${options[@]}" "$corpus" "$kept"
