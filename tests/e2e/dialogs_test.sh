#!/usr/bin/env bash
# The dialogs in the real window, driven by real keys and read off the screen:
# Top Ten without a file, Help with About behind Esc, Training Options chosen
# with the keyboard, and the quit question (No, then Yes) ending the program
# with a 400-byte "Zorvex.ten".
# Arguments: the game, its data directory, and the program that opens the
# dialogs from the menu keys.
set -u
source "$(dirname "$0")/lib.sh"
DATA_DIR=$2
ZORVEX_BIN=$3

command -v tesseract >/dev/null || fail "tesseract is needed to read the dialogs off the screen"

# The text on the screen, as well as OCR reads it.
screen_text() {
    import -window root "$E2E_TMP/screen.png" 2>/dev/null || return 1
    convert "$E2E_TMP/screen.png" -colorspace Gray "$E2E_TMP/screen-gray.png" 2>/dev/null || return 1
    tesseract "$E2E_TMP/screen-gray.png" - 2>/dev/null
}
shows() { screen_text | grep -q -- "$1"; }
hides() { ! shows "$1"; }
empty_rows() { [[ $(screen_text | grep -c 'empty') == 10 ]]; }
printed() { grep -q -- "$1" "$E2E_TMP/driver.out"; }
keep_screen() { [[ -n "${E2E_KEEP:-}" ]] && cp "$E2E_TMP/screen.png" "$E2E_TMP/$1.png"; return 0; }

play="$E2E_TMP/play"
mkdir -p "$play"
cp "$DATA_DIR"/zorvex.p* "$play/" 2>/dev/null
start_desktop
start_game "$play" >"$E2E_TMP/driver.out"
wait_for_window

press F3
wait_until 30 empty_rows || fail "Top Ten did not show ten empty places: $(screen_text)"
keep_screen top-ten
press Return
wait_until 30 hides empty || fail "OK did not close Top Ten"

press F4
wait_until 30 shows "BRIEF DESCRIPTION" || fail "F4 did not open Help: $(screen_text)"
keep_screen help
press Escape
wait_until 30 shows "1999 year" || fail "Esc in Help did not open About: $(screen_text)"
keep_screen about
press Return
wait_until 30 hides "1999 year" || fail "OK did not close About"
shows "BRIEF DESCRIPTION" || fail "Help closed with About"
press Return
wait_until 30 hides "BRIEF DESCRIPTION" || fail "OK did not close Help"

# Tab from OK passes CANCEL, then walks the balls, bugs and clear-blocks lists.
press 2
wait_until 30 shows "Number of Balls" || fail "2 did not open Training Options: $(screen_text)"
keep_screen training
press Tab Tab End Tab Home Tab Down Down
press Return
wait_until 30 printed "training balls 8 bugs 0 clear blocks 80" ||
    fail "the training game would not start with the chosen options: $(cat "$E2E_TMP/driver.out")"
press 2
wait_until 30 shows "Number of Balls" || fail "2 did not open Training Options again"
press Down Escape
wait_until 30 printed "training cancelled" || fail "Esc did not cancel Training Options"

press 5
wait_until 30 shows "Do You Want to Quit" || fail "5 did not ask whether to quit: $(screen_text)"
keep_screen quit
press n
wait_until 30 hides "Do You Want to Quit" || fail "No did not close the question"
kill -0 "$GAME_PID" 2>/dev/null || fail "No ended the program"
press 5
wait_until 30 shows "Do You Want to Quit" || fail "5 did not ask a second time"
press Return
wait_for_exit 30 || fail "Yes did not end the program"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after Yes"
size=$(stat -c %s "$play/Zorvex.ten" 2>/dev/null)
[[ "$size" == 400 ]] || fail "Zorvex.ten holds ${size:-no} bytes, not 400"
echo "dialogs test passed"
