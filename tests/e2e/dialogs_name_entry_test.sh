#!/usr/bin/env bash
# The name entry in a real window: with no key pressed, its caret still blinks
# off and on again, what is typed shows in the field, and Enter hands the name
# over. The dialog driver prints the name it returns.
# Arguments: the game, its data directory, the dialog driver.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dialogs_lib.sh"
DATA_DIR=$2
ZORVEX_BIN=$3

screen_digest() { import -window root rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
screen_is() { [[ "$(screen_digest)" == "$1" ]]; }
screen_differs() { [[ "$(screen_digest)" != "$1" ]]; }

open_play_window "$DATA_DIR" "$E2E_TMP/driver.out"

press 3
wait_until 60 shows "enter your name" || fail "3 did not open the name entry: $(screen_text)"
first=$(screen_digest)
wait_until 60 screen_differs "$first" || fail "the name entry never changed with the caret in its field"
wait_until 60 screen_is "$first" || fail "the caret did not blink back"
xdotool type --delay 80 "Ada"
wait_until 60 shows "Ada" || fail "the typed name does not show: $(screen_text)"
keep_screen name-typed
press Return
wait_until 60 printed "name Ada" || fail "Enter did not hand the name over: $(cat "$E2E_TMP/driver.out")"
wmctrl -c Zorvex
wait_for_exit 60 || fail "the driver did not end when its window closed"
echo "dialogs name entry test passed"
