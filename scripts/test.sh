#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
cd "${LUMAVERE_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "${LUMAVERE_JOBS:-2}" "$@"
