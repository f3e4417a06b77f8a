#!/usr/bin/env bash
# PrintScreen in a paused game saves the page, pixel for pixel as the window
# shows it at 1x, as a PNG in the player's pictures folder, says so in one
# line, and leaves the game paused: like Alt, the key never reaches the game.
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey_lib.sh"

pictures="$E2E_TMP/pictures"
mkdir -p "$pictures"
make_play_directory
# Openbox as it comes binds PrintScreen to a screenshot tool of its own; a
# desktop that leaves the key to the game is the one to test.
mkdir -p "$E2E_TMP/config/openbox"
python3 - /etc/xdg/openbox/rc.xml "$E2E_TMP/config/openbox/rc.xml" <<'EOP'
import re, sys
rc = open(sys.argv[1]).read()
open(sys.argv[2], "w").write(re.sub(r'<keybind key="(A-)?Print">.*?</keybind>', "", rc, flags=re.S))
EOP
XDG_CONFIG_HOME="$E2E_TMP/config" start_desktop
start_game "$PLAY" XDG_PICTURES_DIR="$pictures"
wait_for_window
wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
press 1
wait_until 30 status_shows "LIFE" || fail "1 started no game: $(game_text "${STATUS[@]}")"
press Right
wait_until 10 board_moves || fail "the game did not start"
press p
wait_until 10 board_still || fail "P did not pause the game"

press Print
shot_written() { compgen -G "$pictures/zorvex-*.png" >/dev/null; }
wait_until 30 shot_written || fail "PrintScreen saved nothing in $pictures: $(cat "$E2E_TMP/zorvex.err")"
shot=$(compgen -G "$pictures/zorvex-*.png" | head -n 1)
[[ ${shot##*/} =~ ^zorvex-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\.png$ ]] || fail "the screenshot is not named by date and time: $shot"
grep -qx "zorvex: screenshot saved as $shot" "$E2E_TMP/zorvex.err" || fail "no line about the screenshot: $(cat "$E2E_TMP/zorvex.err")"
[[ $(identify -format '%m %w %h' "$shot") == "PNG 640 480" ]] || fail "the screenshot is not a 640 x 480 PNG"
board_still || fail "PrintScreen ended the pause"
capture_game
differing=$(compare -metric AE "$shot" "$E2E_TMP/game.png" null: 2>&1)
[[ $differing == 0 ]] || fail "the screenshot differs from the page in $differing pixels"

wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
echo "screenshot test passed"
