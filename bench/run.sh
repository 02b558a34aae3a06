#!/usr/bin/env bash
# Builds the benchmarks and runs each of them; every benchmark prints its figures as a ratio
# against a reference measured in the same run.
#   bench/run.sh [benchmark options]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMAVERE_BENCH_BUILD_DIR:-$root/build-bench}"
"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMAVERE_BUILD_BENCH=ON \
  -DLUMAVERE_BUILD_TESTS=OFF -DLUMAVERE_BUILD_TOOLS=ON >/dev/null
targets=()
for dir in "$root"/bench/*/; do
  name="bench_$(basename "$dir")"
  [ -f "$dir/CMakeLists.txt" ] && targets+=("$name")
done
cmake --build "$build" -j2 --target "${targets[@]}"
# One benchmark that fails does not hide the figures of the others; the script still fails.
failed=()
for name in "${targets[@]}"; do
  echo "== $name"
  "$build/bench/$(basename "${name#bench_}")/$name" "$@" || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
