#!/usr/bin/env bash
# On a 1366 x 768 desktop no whole scale fills the screen well: `--scale fill`
# shows the page as a 960 x 720 picture centred on black, its pixels the page
# scaled up twice, nearest pixel, and averaged down to that size; without
# --scale the game fills a window of that size too. On a 1920 x 1080 desktop
# the page stays at twice its size.
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey_lib.sh"

close_game() {
    wmctrl -c Zorvex
    wait_for_exit 30 || fail "the game did not end after its window was closed"
}

# The balls behind the menu start anew at every start; the panel of choices
# stays, its text's edges blended by the filling. In page pixels:
PANEL=(200 212 290 150)

# Pixels of the screen's WxH+X+Y that differ from $E2E_TMP/$5.png by more
# than rounding: ImageMagick averages in floating point and rounds about half
# of the pixels one level of 255 away from the game's whole-number average.
differences_from() {
    import -window root "$E2E_TMP/screen.png" 2>/dev/null || return 1
    convert "$E2E_TMP/screen.png" -crop "$1x$2+$3+$4" +repage "$E2E_TMP/shown.png" || return 1
    compare -metric AE -fuzz 0.5% "$E2E_TMP/shown.png" "$E2E_TMP/$5.png" null: 2>&1 | cut -d' ' -f1
}
shows_picture() { [[ $(differences_from "$@") == 0 ]]; }
# The brightest of the screen's WxH+X+Y, 0 for black.
brightest() { convert "$E2E_TMP/screen.png" -crop "$1x$2+$3+$4" +repage -format '%[max]' info:; }
window_size() { xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry:/ { print $2 }'; }
has_size() { [[ $(window_size) == "$1" ]]; }

make_play_directory
start_desktop 1366x768

# The menu's page at 1x, from a window at that scale.
start_game "$PLAY" -- --window --scale 1
wait_for_window
wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
capture_game || fail "the page could not be read off the screen"
cp "$E2E_TMP/game.png" "$E2E_TMP/page.png"
close_game
# -sample scales by the nearest pixel, -scale by averaging each pixel's area.
read -r px py pw ph <<<"${PANEL[*]}"
convert "$E2E_TMP/page.png" -sample 200% -scale 960x720 \
    -crop "$((pw * 3 / 2))x$((ph * 3 / 2))+$((px * 3 / 2))+$((py * 3 / 2))" +repage "$E2E_TMP/filled.png"
convert "$E2E_TMP/page.png" -sample 200% -crop "$((pw * 2))x$((ph * 2))+$((px * 2))+$((py * 2))" +repage \
    "$E2E_TMP/doubled.png"
# The panel as a picture at the page's top left corner X Y and scale 3/2 or 2 shows it.
filled_panel() { echo "$((pw * 3 / 2)) $((ph * 3 / 2)) $(($1 + px * 3 / 2)) $(($2 + py * 3 / 2)) filled"; }
doubled_panel() { echo "$((pw * 2)) $((ph * 2)) $(($1 + px * 2)) $(($2 + py * 2)) doubled"; }

start_game "$PLAY" -- --scale fill
wait_for_window
panel=$(filled_panel 203 24)
# shellcheck disable=SC2086
wait_until 60 shows_picture $panel || fail "$(differences_from $panel) pixels of the 960 x 720 picture differ from the page filled"
[[ $(brightest 203 768 0 0) == 0 && $(brightest 203 768 1163 0) == 0 && $(brightest 960 24 203 0) == 0 &&
    $(brightest 960 24 203 744) == 0 ]] || fail "the borders around the picture are not black"
close_game

# Without --scale, a window opens at the filled size.
start_game "$PLAY" -- --window
wait_for_window
wait_until 30 has_size 960x720 || fail "the window is $(window_size), not 960x720"
read -r x y < <(xwininfo -id "$GAME_WINDOW" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
panel=$(filled_panel "$x" "$y")
# shellcheck disable=SC2086
wait_until 60 shows_picture $panel || fail "$(differences_from $panel) pixels of the window differ from the page filled"
close_game

start_desktop 1920x1080
start_game "$PLAY"
wait_for_window
panel=$(doubled_panel 320 60)
# shellcheck disable=SC2086
wait_until 60 shows_picture $panel || fail "$(differences_from $panel) pixels of the screen differ from the page at 2x"
close_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after closing the window"
echo "fill scale test passed"
