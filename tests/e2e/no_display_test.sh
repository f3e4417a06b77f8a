#!/usr/bin/env bash
# Without a display the game says so in one line on stderr and exits with status 1.
set -u
ZORVEX_BIN=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy "$ZORVEX_BIN" 2>err.txt
status=$?
[[ $status == 1 ]] || { echo "FAIL: exit status $status"; exit 1; }
[[ $(wc -l <err.txt) == 1 ]] || { echo "FAIL: expected one line on stderr:"; cat err.txt; exit 1; }
grep -q '^zorvex: ' err.txt || { echo "FAIL: unexpected message:"; cat err.txt; exit 1; }
[[ ! -e Zorvex.ten ]] || { echo "FAIL: the high-score file was touched"; exit 1; }
echo "no-display test passed: $(cat err.txt)"
