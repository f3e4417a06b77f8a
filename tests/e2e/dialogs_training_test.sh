#!/usr/bin/env bash
# Training Options worked from the keyboard in a real window: Tab walks from
# OK past CANCEL into the balls, bugs and clear-blocks lists, the keys move
# within them, Enter takes the choices and Esc keeps the old ones. The dialog
# driver prints the choices a training game would start with.
# Arguments: the game, its data directory, the dialog driver.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dialogs_lib.sh"
DATA_DIR=$2
ZORVEX_BIN=$3


open_play_window "$DATA_DIR" "$E2E_TMP/driver.out"

press 2
wait_until 60 shows "Number of Balls" || fail "2 did not open Training Options: $(screen_text)"
press Tab Tab End Tab Home Tab Down Down Down Down
keep_screen chosen
press Return
wait_until 60 printed "training balls 8 bugs 0 clear blocks 60" ||
    fail "the choices were not taken: $(cat "$E2E_TMP/driver.out")"

press F2
wait_until 60 shows "Number of Balls" || fail "F2 did not open Training Options again"
press Tab Tab Up Escape
wait_until 60 printed "training cancelled" || fail "Esc did not cancel Training Options"
press 2
wait_until 60 shows "Number of Balls" || fail "2 did not open Training Options a third time"
press Return
chosen_twice() { [[ $(grep -c 'training balls 8 bugs 0 clear blocks 60' "$E2E_TMP/driver.out") == 2 ]]; }
wait_until 60 chosen_twice || fail "cancelling lost the choices: $(cat "$E2E_TMP/driver.out")"
wmctrl -c Zorvex
wait_for_exit 60 || fail "the driver did not end when its window closed"
echo "dialogs training test passed"
