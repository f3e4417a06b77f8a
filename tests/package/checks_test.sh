#!/usr/bin/env bash
# The package as Debian checks it: lintian finds no error and no warning (the
# informational tags it prints are shown), and its desktop entry and AppStream
# metainfo validate.
# Argument: the package file.
set -euo pipefail
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -f $deb ]] || fail "no package at $deb (scripts/package builds it)"

report=$(lintian --info --pedantic "$deb" 2>&1) || true
echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then fail "lintian reports errors or warnings"; fi

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/zorvex.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --explain "$unpacked"/usr/share/metainfo/*.metainfo.xml || fail "the metainfo is not valid"
for size in 16 24 32 48 64 128 256; do
    icon="$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/zorvex.png"
    [[ $(identify -format '%m %w %h' "$icon" 2>/dev/null) == "PNG $size $size" ]] || fail "no ${size}x${size} icon"
done
[[ -s "$unpacked/usr/share/icons/hicolor/scalable/apps/zorvex.svg" ]] || fail "no scalable icon"
[[ -s "$unpacked/usr/share/doc/zorvex/README" ]] || fail "no README for players in /usr/share/doc/zorvex"
echo "package checks passed"
