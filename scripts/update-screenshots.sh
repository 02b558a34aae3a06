#!/usr/bin/env bash
# Renders the screenshots shown by the README and the AppStream metadata into docs/screenshots/,
# from the gallery (fixed clock, local data and pictures), so every run gives the same files.
# Run it after a change to one of these screens and commit the pictures.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMAVERE_BUILD_DIR:-$root/build}"
out="$root/docs/screenshots"

# screenshot name = gallery page
pages=(
  launches=shell_launches
  detail=detail_top
  subscriptions=subscriptions_followed
  profile=shell_profile
)

"$root/scripts/install-deps.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "${LUMAVERE_JOBS:-2}" --target lumavere_gallery

rendered="$(mktemp -d)"
trap 'rm -rf "$rendered"' EXIT
args=()
for pair in "${pages[@]}"; do args+=(--page "${pair#*=}"); done
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$build/tools/gallery/lumavere_gallery" --out "$rendered" "${args[@]}"

mkdir -p "$out"
for pair in "${pages[@]}"; do
  for theme in light dark; do
    cp "$rendered/${pair#*=}-$theme-400x860.png" "$out/${pair%%=*}-$theme.png"
  done
done
ls "$out"
