#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and runs what it installed: the
# program answers its version and reads the installed example year as the built one does, the
# manual page renders, and the desktop files, icons and resources stand where they belong.
# debian-package.sh BUILD_FOLDER COINWICK APP_ID VERSION
set -euo pipefail
build="$1" coinwick="$2" id="$3" version="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
deb="$(ls "$work"/out/*.deb)"

# The dependencies come from dpkg-shlibdeps; Subversion and Git, the sync engines, and Qt's own
# translations are only recommended.
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libc6 libqt6core6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "subversion, git, qt6-translations-l10n" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version: $(dpkg-deb -f "$deb" Version)"

root="$work/root"
dpkg -x "$deb" "$root"
installed="$root/usr/bin/coinwick"
resources="$root/usr/share/coinwick"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"

[ "$("$installed" --version)" = "Coinwick $version" ] || fail "installed --version: $("$installed" --version)"

example="$resources/examples/household-2026.txt"
"$installed" --table "$example" >"$work/installed.tsv" || fail "installed --table failed"
"$coinwick" --table "$example" >"$work/built.tsv"
cmp -s "$work/installed.tsv" "$work/built.tsv" || fail "the installed program reads the example year differently"
[ "$(wc -l <"$work/installed.tsv")" -gt 4 ] || fail "the installed example year has no categories"
# The installed program finds its translation: German usage under a German system language.
german="$(LANGUAGE=de "$installed" --help)"
[[ "$german" == "Aufruf: coinwick"* ]] || fail "under LANGUAGE=de the installed --help begins: ${german%%$'\n'*}"

manual="$(MANWIDTH=80 man -l "$root/usr/share/man/man1/coinwick.1.gz" | col -b)"
grep -q "coinwick - keep a household budget" <<<"$manual" || fail "the installed manual page does not render"
# What the manual lists as installed files below /usr, the package holds.
for listed in $(zcat "$root/usr/share/man/man1/coinwick.1.gz" | sed -n '/^\.SH FILES/,/^\.SH /s|^\.I \(/usr/[^ ]*\)$|\1|p'); do
  [ -e "$root$listed" ] || fail "the manual lists $listed, which the package does not hold"
done

for file in \
  "$resources/help/coinwick.html" \
  "$resources/help/coinwick_de.html" \
  "$resources/translations/coinwick_de.qm" \
  "$root/usr/share/applications/$id.desktop" \
  "$root/usr/share/metainfo/$id.metainfo.xml" \
  "$root/usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -s "$file" ] || fail "missing from the package: ${file#"$root"}"
done
for size in 16 24 32 48 64 128 256; do
  [ -s "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "missing icon of $size pixels"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"

# Nothing installed refers to the folders it was built from.
if grep -rlF -e "$build" -e "$(cd "$(dirname "$0")/../.." && pwd)" "$root" >"$work/leaks"; then
  fail "installed files name the build or source folder: $(cat "$work/leaks")"
fi
echo "package $(basename "$deb") installs and runs"
