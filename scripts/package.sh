#!/usr/bin/env bash
# Builds the Release programs in build-release/ (prefix /usr) and makes the Debian package
# dist/tessarocenter_<version>_<architecture>.deb with CPack, then checks it: its contents against
# the installation's file list, an installation into a scratch root (dpkg --root) whose programs
# start under a virtual X display (the control center and the agent serve the HTTP API, the gallery
# shows its first page), its removal leaving no file behind, its version (the programs'), and
# lintian's report (no warning but the accepted ones). Not part of scripts/test.sh: a Release build costs too much there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$REPO_ROOT/scripts/install-deps.sh" --package

build="${TESSARO_RELEASE_DIR:-$REPO_ROOT/build-release}"
dist="$REPO_ROOT/dist"
# Only what is installed (cmake/Install.cmake), the gallery with its menu entry included.
BUILD_TYPE=Release configure_and_build "$build" -DCMAKE_INSTALL_PREFIX=/usr \
    -- TessaroCenter TessaroAgent updater TessaroSimBus ToolkitGallery server httpweld

rm -f "$dist"/tessarocenter_*.deb
(cd "$build" && cpack -G DEB)
mkdir -p "$dist"
mv "$build"/tessarocenter_*.deb "$dist"/
package=$(ls "$dist"/tessarocenter_*.deb)
echo "Made $package ($(du -h "$package" | cut -f1))."
dpkg-deb --field "$package" Depends Recommends

# The package carries the version the programs show (basictools/core/ProgramVersion.h).
program_version=$(sed -n 's/.*kProgramVersion = "\([0-9.]*\)".*/\1/p' "$REPO_ROOT/basictools/core/ProgramVersion.h")
package_version=$(dpkg-deb --field "$package" Version)
if [[ -z "$program_version" || "$package_version" != "$program_version" ]]; then
  echo "The package's version $package_version is not the programs' version $program_version." >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The package holds exactly what `cmake --install` installs.
DESTDIR="$scratch/installed" cmake --install "$build" >/dev/null
(cd "$scratch/installed" && find . ! -type d | sed 's|^\.||' | sort) > "$scratch/install-list"
dpkg-deb --fsys-tarfile "$package" | tar -t | sed 's|^\./|/|' | grep -v '/$' | sort > "$scratch/package-list"
if ! diff -u "$scratch/install-list" "$scratch/package-list"; then
  echo "The package's files differ from the installation's (above)." >&2
  exit 1
fi

# Installed into a scratch root with dpkg's own database there (its dependencies are this machine's).
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# dpkg_scratch <argument>...: dpkg on the scratch root, its output shown only when it fails (it warns
# of every dependency, which the scratch root lacks).
dpkg_scratch() {
  dpkg --root="$root" --force-depends --force-script-chrootless "$@" >"$scratch/dpkg.log" 2>&1 ||
    { cat "$scratch/dpkg.log" >&2; return 1; }
}
dpkg_scratch -i "$package"

# Every link of the package points at a file of a package it depends on; the scratch root gets those
# files from this machine (it holds no other package) until the package is removed again.
depends=$(dpkg-deb --field "$package" Depends | tr ',|' '\n\n' | sed 's/(.*//; s/:.*//; s/ //g')
dependency_files=()
mapfile -t links < <(find "$root" -type l)
for link in "${links[@]}"; do
  target=$(readlink -m "$link")
  system_file=${target#"$root"}
  owner=$(dpkg -S "$system_file" 2>/dev/null | head -n 1 | cut -d: -f1) || true
  if [[ -z "$owner" ]] || ! grep -qx "$owner" <<<"$depends"; then
    echo "${link#"$root"} points at $system_file, ${owner:+a file of $owner, }which the package does" \
         "not depend on (Depends in cmake/Package.cmake)." >&2
    exit 1
  fi
  if [[ "$target" != "$system_file" && ! -e "$target" ]]; then
    mkdir -p "$(dirname "$target")"
    ln -s "$system_file" "$target"
    dependency_files+=("$target")
  fi
done

"$REPO_ROOT/scripts/with-display.sh" python3 "$REPO_ROOT/scripts/check_installed.py" "$root/usr"
dpkg_scratch --purge tessarocenter
rm -f "${dependency_files[@]}"
left=$(find "$root" ! -type d ! -path "$root/var/lib/dpkg/*")
if [[ -n "$left" ]]; then
  echo "Removing the package left files behind:" >&2
  echo "$left" >&2
  exit 1
fi

# The dependencies resolve from the package archive (nothing is installed).
apt-get install --simulate "$package" >/dev/null

# Every warning fails but those accepted here: the programs have no manual pages yet, and the icon
# font (resources/fonts) is made to be shown, not embedded.
echo "lintian:"
lintian --fail-on error,warning --suppress-tags no-manual-page,truetype-font-prohibits-installable-embedding \
  "$package"
echo "$package: contents, links, installation, start of the programs and the gallery, removal and lintian checked."
