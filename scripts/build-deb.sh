#!/usr/bin/env bash
# Builds the Debian package from a clean copy of this checkout (its tracked and new files, none of
# its build folders), checks it with lintian and prints where the .deb is.
# The copy, the package and its .changes go to $LUMAVERE_DEB_DIR (default build-deb/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${LUMAVERE_DEB_DIR:-$root/build-deb}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

tools=(build-essential dpkg-dev lintian)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
copy="$out/lumavere-${version%-*}"
rm -rf "$out"
mkdir -p "$copy"
(cd "$root" && git ls-files -z --cached --others --exclude-standard \
   | tar --null --files-from=- --ignore-failed-read -cf -) | tar -xf - -C "$copy"

cd "$copy"
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get build-dep -y -qq --no-install-recommends "$copy" >/dev/null
fi
dpkg-buildpackage -b -us -uc -j"${LUMAVERE_JOBS:-2}"

changes="$(ls "$out"/lumavere_"${version}"_*.changes)"
deb="$(ls "$out"/lumavere_"${version}"_*.deb)"
lintian --info --display-info --pedantic --fail-on error,warning "$changes"
echo
echo "Package: $deb"
echo "Install it with: sudo apt install $deb"
