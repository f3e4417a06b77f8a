#!/usr/bin/env bash
# The menu reaches the real window as the game composed it: scaled by a whole
# factor, centred on black, in the picture's colours.
set -u
source "$(dirname "$0")/lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2
CHECK="python3 $(dirname "$0")/graphics_screen_check.py"

play="$E2E_TMP/play"
mkdir -p "$play"
cp "$DATA_DIR"/zorvex.p* "$play/" || fail "no data files in $DATA_DIR"
start_desktop
start_game "$play"
wait_for_window

shows() {   # shows MODE: takes a screenshot and checks it; E2E_SHOTS=DIR keeps the last one
    screenshot "$E2E_TMP/$1.png" || return 1
    [[ -n "${E2E_SHOTS:-}" ]] && cp "$E2E_TMP/$1.png" "$E2E_SHOTS/"
    $CHECK "$1" "$E2E_TMP/$1.png" "$DATA_DIR" >"$E2E_TMP/$1.txt" 2>&1
}
wait_until 30 shows menu || fail "menu screen: $(cat "$E2E_TMP/menu.txt")"
cat "$E2E_TMP/menu.txt"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after closing the window"
echo "graphics screens test passed"
