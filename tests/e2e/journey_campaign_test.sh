#!/usr/bin/env bash
# A player's first campaign in the real window, with the sound recorded by
# SDL's disk driver: the menu with its music, M and S, 1 and the level board
# that waits for a key, a trail steered off the frame and back that claims
# land, P and any key, Esc and Y back to the menu and its music, and 5 with
# Yes ending the program with status 0.
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey_lib.sh"

CLAIMED=$(sheet_cell_colours 27 | head -1 | cut -d' ' -f2)   # the commonest colour of level 1's Interior tile

# Which message board the capture NOW shows over the board as the capture
# REF showed it without one, told by where the lettering reaches: "LEVEL n"
# keeps to the middle, "GAME PAUSED" reaches further left, and "EXIT THIS
# GAME? PRESS Y" spans the width.
message_board() {
    local middle left right
    middle=$(differing_pixels "$1" "$2" 300 185 85 60)
    left=$(differing_pixels "$1" "$2" 240 185 45 60)
    right=$(differing_pixels "$1" "$2" 420 185 50 60)
    if ((middle < 300)); then echo none
    elif ((left < 200 && right < 200)); then echo level
    elif ((right < 200)); then echo paused
    else echo exit
    fi
}
shows_board() { capture_game && keep_game now && [[ $(message_board now "$2") == "$1" ]]; }
claimed_pixels() { capture_game >/dev/null && colour_count "${INTERIOR[@]}" "$CLAIMED"; }
has_claimed() { (($(claimed_pixels) > 400)); }
peak_above() { awk -v level="$(last_seconds_peak 1.0)" -v limit="$1" 'BEGIN { exit !(level > limit) }'; }

make_play_directory
start_desktop
SDL_AUDIODRIVER=disk start_game "$PLAY" SDL_DISKAUDIOFILE="$RECORDING"
wait_for_window

wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
wait_until 60 audible || fail "the menu is silent: RMS level $(last_second_level)"
press m
wait_until 30 silent || fail "M did not stop the music: RMS level $(last_second_level)"
press m
wait_until 30 audible || fail "M did not start the music again: RMS level $(last_second_level)"

# With the sound off the campaign starts without its choice sound, and the
# music stops for the game.
press s
press 1
wait_until 30 status_shows "LIFE" || fail "1 started no game: $(game_text "${STATUS[@]}")"
wait_until 30 silent || fail "sound off, yet the game is not silent: RMS level $(last_second_level)"
[[ $(claimed_pixels) == 0 ]] || fail "a fresh board shows claimed land"
board_moves && fail "the movers run before the first key"
capture_game
keep_game level-board

# S turns the sound on again and, being the first key, starts play: the ball
# soon bounces off the frame, and a bounce is heard.
press s
wait_until 30 board_moves || fail "play did not start with the first key"
# The level board counts its time from the first key, then leaves the board.
board_left() { capture_game && keep_game now && [[ $(message_board level-board now) == level ]]; }
wait_until 30 board_left || fail "the level board did not show, or stayed: $(message_board level-board now)"
wait_until 60 peak_above 0.02 || fail "no bounce heard with the sound on: peak $(last_seconds_peak 1.0)"

# Off the top frame, down a little and along to the nearer side frame: the
# land cut off from the ball is claimed. The arrow sets off while the ball
# falls through the lower half, so the ball cannot climb back to the trail in
# time. A hit all the same sends the arrow back to the top frame, and the held
# key carries it on to the corner: it steps out of the corner and tries again.
BALL=$(ball_shades 1 | cut -d' ' -f1 | tr -d '#')   # a shade of the ball
ball_top() { capture_game >/dev/null && colour_box "${INTERIOR[@]}" "$BALL" | cut -d' ' -f4; }
ball_falls_low() {
    local first second
    first=$(ball_top) && sleep 0.2 && second=$(ball_top) && ((first > 220 && second > first))
}
capture_game && read -r _ _ arrow_x _ < <(colour_box 20 18 600 12 "$ARROW") || fail "no arrow on the top frame"
if ((arrow_x < 320)); then along=Left back=Right; else along=Right back=Left; fi
for attempt in 1 2 3 4 5; do
    wait_until 60 ball_falls_low || fail "the ball never fell through the lower half"
    hold Down 0.3
    xdotool keydown "$along"
    wait_until 8 has_claimed
    claimed=$?
    xdotool keyup "$along"
    ((claimed == 0)) && break
    hold "$back" 1
done
has_claimed || fail "no land claimed after $attempt tries"
echo "claimed $(claimed_pixels) pixels of land in $attempt tries"

capture_game
keep_game before-pause
press p
wait_until 30 shows_board paused before-pause || fail "P did not pause: $(message_board now before-pause)"
board_moves && fail "the movers run while paused"
press a
wait_until 30 shows_board none before-pause || fail "a key did not resume the game: $(message_board now before-pause)"
wait_until 30 board_moves || fail "the movers stand still after the pause"

capture_game
keep_game before-exit
press Escape
wait_until 30 shows_board exit before-exit || fail "Esc did not ask whether to leave: $(message_board now before-exit)"
press y
wait_until 30 menu_shows || fail "Y did not return to the menu"
wait_until 30 audible || fail "the menu's music did not come back: RMS level $(last_second_level)"

quit_from_menu
echo "campaign journey passed"
