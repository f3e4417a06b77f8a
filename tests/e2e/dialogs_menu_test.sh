#!/usr/bin/env bash
# The dialogs opened from the menu keys of the real game, read off the screen:
# Top Ten without a file, Help with About behind Esc, Training Options leading
# into a training game, and the quit question (No, then Yes) ending the game
# with status 0, writing no "Zorvex.ten" when no score was entered.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dialogs_lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2

empty_rows() { [[ $(screen_text | grep -c 'empty') == 10 ]]; }

open_play_window "$DATA_DIR" /dev/null

press F3
wait_until 60 empty_rows || fail "F3 did not show ten empty places: $(screen_text)"
keep_screen top-ten
press Return
wait_until 60 hides empty || fail "OK did not close Top Ten"

press F4
wait_until 60 shows "BRIEF DESCRIPTION" || fail "F4 did not open Help: $(screen_text)"
keep_screen help
press Escape
wait_until 60 shows "1999 year" || fail "Esc in Help did not open About: $(screen_text)"
keep_screen about
press Return
wait_until 60 hides "1999 year" || fail "OK did not close About"
wait_until 60 shows "BRIEF DESCRIPTION" || fail "Help closed with About"
press Return
wait_until 60 hides "BRIEF DESCRIPTION" || fail "OK did not close Help"

press 2
wait_until 60 shows "Number of Balls" || fail "2 did not open Training Options: $(screen_text)"
keep_screen training-options
press Tab Tab End Tab Home Return
wait_until 60 status_shows "TRAINING" || fail "OK did not start a training game: $(game_text "${STATUS[@]}")"
keep_screen training-game
hides "Number of Balls" || fail "Training Options still showing in the game"
press Escape y

press 5
wait_until 60 shows "Do You Want to Quit" || fail "5 did not ask whether to quit: $(screen_text)"
keep_screen quit
press n
wait_until 60 hides "Do You Want to Quit" || fail "No did not close the question"
kill -0 "$GAME_PID" 2>/dev/null || fail "No ended the game"
press 5
wait_until 60 shows "Do You Want to Quit" || fail "5 did not ask a second time"
press Return
wait_for_exit 60 || fail "Yes did not end the game"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after Yes"
[[ -e "$play/Zorvex.ten" ]] && fail "Zorvex.ten was written though no score was entered"
echo "dialogs menu test passed"
