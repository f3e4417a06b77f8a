#!/usr/bin/env bash
# Two runs of scripts/windows from one commit pack the same bytes: the zip and
# the installer of a build tree are made again in a fresh tree of their own
# and compared byte for byte.
#   reproducible_test.sh WIN64_BUILD   (run with the environment scripts/windows ran with)
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
first=$1/package
again=$(mktemp -d "${TMPDIR:-/tmp}/zorvex-again.XXXXXX")
trap 'rm -rf "$again"' EXIT
ZORVEX_WIN64_BUILD=$again ZORVEX_WIN64_TESTS=OFF bash "$root/scripts/windows" >"$again.log" 2>&1 ||
    { cat "$again.log" >&2; rm -f "$again.log"; echo "FAIL: the second run of scripts/windows failed" >&2; exit 1; }
rm -f "$again.log"
status=0
for package in "$first"/zorvex-*-win64.zip "$first"/zorvex-*-setup.exe; do
    if cmp -s "$package" "$again/package/${package##*/}"; then
        echo "${package##*/}: the same $(stat -c %s "$package") bytes from both runs"
    else
        echo "FAIL: ${package##*/} differs between two runs of scripts/windows" >&2
        status=1
    fi
done
exit $status
