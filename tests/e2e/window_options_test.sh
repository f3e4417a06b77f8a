#!/usr/bin/env bash
# `zorvex --window` on a 1920 x 1080 desktop opens a window of the page at
# twice its size, centred; a soundfont that cannot be loaded is named in one
# line on stderr while the menu shows, and the game plays on without music.
# A window and scale from the settings file are honoured as the options are.
# On smaller desktops the window and its frame stay inside the usable area.
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey_lib.sh"

make_play_directory
start_desktop 1920x1080
missing="$E2E_TMP/no such soundfont.sf2"
start_game "$PLAY" -- --window --soundfont "$missing"
wait_for_window
window_size() { xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry:/ { print $2 }'; }
has_size() { [[ $(window_size) == "$1" ]]; }
wait_until 30 has_size 1280x960 || fail "the window is $(window_size), not 1280x960"
read -r x y < <(xwininfo -id "$GAME_WINDOW" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
# The window manager's frame moves the inside of the window a little.
((x > 280 && x < 360 && y > 20 && y < 100)) || fail "the window is not centred: it starts at $x,$y"
wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"

[[ $(wc -l <"$E2E_TMP/zorvex.err") == 1 ]] || fail "expected one line on stderr about the soundfont"
grep -qF "$missing" "$E2E_TMP/zorvex.err" || fail "the message does not name the soundfont"
echo "stderr: $(cat "$E2E_TMP/zorvex.err")"

wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after closing the window"
# The same from the settings file, its bad line named and skipped.
mkdir -p "$E2E_TMP/config/zorvex"
printf 'window = yes\nscale = 1\nvolume = 11\n' >"$E2E_TMP/config/zorvex/zorvex.conf"
start_game "$PLAY" XDG_CONFIG_HOME="$E2E_TMP/config"
wait_for_window
wait_until 30 has_size 640x480 || fail "the settings file's window and scale: the window is $(window_size), not 640x480"
wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
grep -q "zorvex.conf:3: 'volume' is not a setting (ignored)" "$E2E_TMP/zorvex.err" ||
    fail "the bad settings line is not named: $(cat "$E2E_TMP/zorvex.err")"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"

# A window never reaches past the desktop with its frame: the title bar stays
# in view, a scale too large is reduced with one line saying so, and the
# window and its frame are centred.
frame_fits() {
    local width=$1 height=$2 x y w h left right top bottom
    read -r x y w h < <(xwininfo -id "$GAME_WINDOW" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    IFS=', ' read -r left right top bottom < <(xprop -id "$GAME_WINDOW" _NET_FRAME_EXTENTS | cut -d= -f2)
    ((top > 0 && x - left >= 0 && y - top >= 0 && x + w + right <= width && y + h + bottom <= height)) || return 1
    local spare_x=$((width - w - left - right)) spare_y=$((height - h - top - bottom))
    ((x - left - spare_x / 2 >= 0 && x - left - spare_x / 2 <= 1 && y - top - spare_y / 2 >= 0 && y - top - spare_y / 2 <= 1))
}
for case in "1600x900 --window" "1280x960 --window" "1280x1024 --window --scale 3" "1280x1024 --window --scale 16"; do
    read -r desktop arguments <<<"$case"
    start_desktop "$desktop"
    read -ra words <<<"$arguments"
    start_game "$PLAY" -- "${words[@]}"
    wait_for_window
    wait_until 30 frame_fits "${desktop%x*}" "${desktop#*x}" ||
        fail "$case: the window $(window_size) and its frame $(xprop -id "$GAME_WINDOW" _NET_FRAME_EXTENTS) do not fit centred"
    if [[ $arguments == *--scale* ]]; then
        [[ $(cat "$E2E_TMP/zorvex.err") == "zorvex: --scale ${arguments##* } does not fit on the desktop with the window's frame; the page is shown at scale 1" ]] ||
            fail "$case: not one line saying the scale was reduced: $(cat "$E2E_TMP/zorvex.err")"
    fi
    echo "$case: the window $(window_size) fits"
    wmctrl -c Zorvex
    wait_for_exit 30 || fail "the game did not end after its window was closed"
done
echo "window options test passed"
