#!/usr/bin/env bash
# Alt, F10, keys pressed with Alt (Alt+Tab among them) and Alt+Enter belong to
# the desktop: over the level board that waits
# for its first key, and over a pause, they leave the game exactly as it was
# (the page before and after is the same), while Alt+Enter still switches
# between full screen and a window. Shift is an ordinary key: it starts play
# and ends the pause.
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey_lib.sh"

window_size() { xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry:/ { print $2 }'; }
has_size() { [[ $(window_size) == "$1" ]]; }
page_unchanged() { capture_game && keep_game now && [[ $(differing_pixels "$1" now 0 0 640 480) == 0 ]]; }

# Alt, F10 and Alt+Enter over what the capture NAME shows; the window then has size SIZE.
system_keys_leave() {
    local name=$1 size=$2
    press alt F10 alt+F10 alt+p alt+Escape alt+Tab
    sleep 1   # long enough for moving balls or a fresh board to show
    page_unchanged "$name" || fail "Alt or F10 changed the game ($name): $(differing_pixels "$name" now 0 0 640 480) pixels"
    press alt+Return
    wait_until 30 has_size "$size" || fail "Alt+Enter did not switch the window to $size: $(window_size)"
    sleep 1
    wait_until 10 page_unchanged "$name" ||
        fail "Alt+Enter changed the game ($name): $(differing_pixels "$name" now 0 0 640 480) pixels"
}

make_play_directory
# Wide enough for the window at twice the page's size with its frame.
start_desktop 1300x1024
start_game "$PLAY"
wait_for_window
wait_until 30 has_size 1300x1024 || fail "the game did not start full screen: $(window_size)"
wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"

press 1
wait_until 30 status_shows "LIFE" || fail "1 started no game: $(game_text "${STATUS[@]}")"
wait_until 30 board_still || fail "the level board does not wait for a key: $(board_digest; sleep 1; board_digest)"
capture_game && keep_game waiting
system_keys_leave waiting 1280x960

press shift
wait_until 30 board_moves || fail "Shift did not start play"
press p
wait_until 10 board_still || fail "P did not pause the game"
capture_game && keep_game paused
system_keys_leave paused 1300x1024

press shift
wait_until 30 board_moves || fail "Shift did not end the pause"
press Escape y
wait_until 30 menu_shows || fail "Esc and Y did not lead back to the menu"
quit_from_menu
echo "system keys test passed"
