# Reading the dialogs off the screen, for the real-window dialog tests.
# Source it after lib.sh.

command -v tesseract >/dev/null || fail "tesseract is needed to read the dialogs off the screen"

# The text on the screen, as well as OCR reads it.
screen_text() {
    import -window root "$E2E_TMP/screen.png" 2>/dev/null || return 1
    convert "$E2E_TMP/screen.png" -colorspace Gray "$E2E_TMP/screen-gray.png" 2>/dev/null || return 1
    tesseract "$E2E_TMP/screen-gray.png" - 2>/dev/null
}
shows() { screen_text | grep -q -- "$1"; }
hides() { ! shows "$1"; }
# With E2E_KEEP set, the last screen read is kept under NAME.png.
keep_screen() { [[ -z "${E2E_KEEP:-}" ]] || cp "$E2E_TMP/screen.png" "$E2E_TMP/$1.png"; }
# Keys go to the focused window: wait until that is the game's.
game_focused() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$GAME_WINDOW" ]]; }

# The dialog driver, started by open_play_window with its stdout in
# driver.out, printed $1.
printed() { grep -q -- "$1" "$E2E_TMP/driver.out"; }

# A play directory with the data files ($1) in $play, the desktop, and the
# program $ZORVEX_BIN started there with the keyboard; its stdout goes to $2.
open_play_window() {
    play="$E2E_TMP/play"
    mkdir -p "$play"
    cp "$1"/zorvex.p* "$play/" 2>/dev/null
    start_desktop
    start_game "$play" >"$2"
    wait_for_window
    wait_until 60 game_focused || fail "the window never got the keyboard"
}
