#!/usr/bin/env bash
# A player's training game and the rest of the menu in the real window: 2 and
# Training Options start a game with the chosen balls; switching to another
# window stops it and coming back lets it run on without a key; Alt+Enter
# leaves full screen and comes back; Esc and Y return to the menu; F3 and F4
# open Top Ten and Help over the menu, which shows again when they close; 5
# with Yes ends the program with status 0.
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey_lib.sh"

read -r BALL_COLOURS BALL_PIXELS < <(ball_shades 2)   # two shades of the ball, and their pixels in one ball

screen_hides() { capture_game && ! game_text 0 0 640 480 | grep -qi -- "$1"; }
ball_pixels() {
    capture_game >/dev/null &&
        convert "$E2E_TMP/game.png" -crop "${INTERIOR[2]}x${INTERIOR[3]}+${INTERIOR[0]}+${INTERIOR[1]}" +repage \
            -format %c histogram:info:- | awk -v colours="$BALL_COLOURS" 'toupper($0) ~ colours { n += $1 } END { print n + 0 }'
}
eight_balls() { (($(ball_pixels) >= 7 * BALL_PIXELS)); }
window_size() { xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry:/ { print $2 }'; }
window_is() { [[ $(window_size) == "$1" ]]; }
window_is_not() { [[ $(window_size) != "$1" ]]; }

make_play_directory
# Wide enough for the window at twice the page's size with its frame, where the status line reads cleanly.
start_desktop 1300x1024
start_game "$PLAY"
wait_for_window
wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
full=$(window_size)

# Balls 8 (the end of its list), bugs 0, then OK.
press 2
wait_until 30 screen_shows "Number of Balls" || fail "2 did not open Training Options: $(game_text 0 0 640 480)"
press Tab Tab End Tab Home
press Return
wait_until 30 screen_hides "Number of Balls" || fail "OK did not close Training Options"
wait_until 30 status_shows "TRAINING" || fail "no training game: $(game_text "${STATUS[@]}")"
press a
wait_until 30 board_moves || fail "the training game did not start with the first key"
wait_until 30 eight_balls || fail "not the eight balls chosen: $(ball_pixels) ball pixels"

# Another window, over the training mark, takes the focus and gives it back;
# the mark shows again.
switch_away_and_back
wait_until 30 status_shows "TRAINING" || fail "the status line was not restored"

press alt+Return
wait_until 30 window_is_not "$full" || fail "Alt+Enter left the window at $(window_size)"
wait_until 30 status_shows "TRAINING" || fail "the game is not in the smaller window: $(game_text "${STATUS[@]}")"
echo "windowed at $(window_size), page scaled by $GAME_SCALE"
wait_until 30 board_moves || fail "play stopped in the smaller window"
press alt+Return
wait_until 30 window_is "$full" || fail "Alt+Enter did not return to full screen: $(window_size)"
wait_until 30 status_shows "TRAINING" || fail "the game is not back full screen"

leave_game
see_top_ten
press F4
wait_until 30 screen_shows "BRIEF DESCRIPTION" || fail "F4 did not open Help: $(game_text 0 0 640 480)"
press Return
wait_until 30 menu_shows || fail "the menu did not come back after Help"

quit_from_menu
echo "training journey passed"
