#!/usr/bin/env bash
# Renders the application icon's PNG sizes from resources/icons/lumavere.svg. Run it after
# changing the SVG and commit the PNGs; the build and the install only copy them.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
icons="$root/resources/icons"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }
for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/lumavere.svg" --output "$icons/lumavere-$size.png"
done
