#!/usr/bin/env bash
# The game opens its window full-screen on the desktop and closes with status 0
# when the window is closed.
set -u
source "$(dirname "$0")/lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2

play="$E2E_TMP/play"
make_play_dir "$play"
start_desktop
start_game "$play"
wait_for_window
geometry=$(xdotool getwindowgeometry "$GAME_WINDOW")
echo "$geometry" | grep -q '1280x1024' || fail "the window is not full-screen: $geometry"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after closing the window"
echo "window test passed"
