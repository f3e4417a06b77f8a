#!/usr/bin/env bash
# On a 1366 x 768 desktop the game fills a 960 x 720 picture, one and a half
# times the page, and its dialogs grow with it: Top Ten takes one and a half
# times the size it has at 1x on the same screen, centred, and stays legible.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dialogs_lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2

# Ten rows reading $1: OCR reads the 1x letters as "empy" at times.
rows_read() { [[ $(screen_text | grep -c -- "$1") == 10 ]]; }
# The box around everything not black on the screen: W H X Y.
shown_box() { convert "$E2E_TMP/screen.png" -threshold 1% -format '%@' info: | tr 'x+' '  '; }

# Top Ten with its rows reading $1, the game given the other arguments; sets BOX.
top_ten_box() {
    local reading=$1
    shift
    start_game "$play" -- "$@" >/dev/null
    wait_for_window
    wait_until 60 game_focused || fail "the window never got the keyboard"
    press F3
    wait_until 60 rows_read "$reading" || fail "F3 did not show ten empty places reading $reading: $(screen_text)"
    read -r -a BOX <<<"$(shown_box)"
    press Return
    wmctrl -c Zorvex
    wait_for_exit 30 || fail "the game did not end after its window was closed"
}

play="$E2E_TMP/play"
mkdir -p "$play"
cp "$DATA_DIR"/zorvex.p* "$play/"
start_desktop 1366x768

top_ten_box emp --scale 1
whole=("${BOX[@]}")
top_ten_box empty
filled=("${BOX[@]}")
echo "Top Ten at 1x: ${whole[*]}; filled: ${filled[*]}"
near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }
for i in 0 1; do
    near "${filled[i]}" $((whole[i] * 3 / 2)) 3 || fail "filled, Top Ten is ${filled[*]}, not 1.5 times ${whole[*]}"
done
near $((filled[2] * 2 + filled[0])) 1366 3 || fail "filled, Top Ten is not centred across: ${filled[*]}"
near $((filled[3] * 2 + filled[1])) 768 3 || fail "filled, Top Ten is not centred down: ${filled[*]}"
echo "dialogs filled test passed"
