#!/usr/bin/env bash
# The menu and the start of a level reach the real window as the game composed
# them: scaled by a whole factor, centred on black, in the pictures' colours.
# Without its sprite picture the game never gets that far: one line on stderr
# names the file, and the exit status is 1.
set -u
source "$(dirname "$0")/lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2
CHECK="python3 $(dirname "$0")/graphics_screen_check.py"

play="$E2E_TMP/play"
make_play_dir "$play"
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
press 1
wait_until 30 shows level || fail "level start: $(cat "$E2E_TMP/level.txt")"
cat "$E2E_TMP/level.txt"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after closing the window"

rm "$play/zorvex.p20"
start_game "$play"
wait_for_exit 30 || fail "the game kept running without zorvex.p20"
[[ "$GAME_STATUS" == 1 ]] || fail "exit status $GAME_STATUS without zorvex.p20"
[[ $(wc -l <"$E2E_TMP/zorvex.err") == 1 ]] || fail "expected one line on stderr without zorvex.p20"
grep -q "^zorvex: picture file zorvex.p20 cannot be opened (No such file or directory): it is not in $play (--data DIR names the folder of the data files)$" "$E2E_TMP/zorvex.err" || fail "the message does not say where the game looked, and why"
echo "without zorvex.p20: $(cat "$E2E_TMP/zorvex.err")"
echo "graphics screens test passed"
