# Helpers for the tests of the Windows game under Wine; source after e2e/lib.sh
# and e2e/journey_lib.sh. Under load a key can be lost on its way through Wine
# (before the window has the keyboard), so a key is given again once when
# nothing came of it.

# A Wine prefix of the test's own: tests running side by side in one prefix
# share one wineserver and desktop process over their different displays, and
# their windows then lose keys and pictures.
export WINEPREFIX="$E2E_TMP/wine"

# Presses KEY until CONDITION holds, twice at most, the second time after giving
# the game's window the keyboard: press_for KEY CONDITION...
press_for() {
    local key=$1
    shift
    press "$key"
    wait_until 45 "$@" && return 0
    xdotool windowfocus "$GAME_WINDOW" >/dev/null 2>&1
    sleep 1
    press "$key"
    wait_until 60 "$@"
}
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }

# 5 and Yes end the game with status 0.
quit_game() {
    press_for 5 screen_shows "Quit" || fail "5 did not ask whether to quit"
    press_for Return game_ended || fail "Yes did not end the program"
    wait_for_exit 30
    [[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after Yes"
}

# F3 opens Top Ten showing TEXT, and Return closes it.
top_ten_shows() {
    press_for F3 screen_shows "$1" || fail "Top Ten does not show $1: $(game_text 0 0 640 480)"
    press_for Return menu_shows || fail "the menu did not come back after Top Ten"
}

# Wine may take long to show the window under load, and may replace the X
# window it shows the game in: a capture that fails looks for the window again.
wait_for_window() {
    wait_until 180 find_game_window || fail "the game window did not appear"
    sleep 1
    wait_until 60 find_game_window || fail "the game window went away"
}
eval "$(declare -f capture_game | sed '1s/^capture_game/capture_game_once/')"
capture_game() { capture_game_once || { find_game_window && capture_game_once; }; }

# A table of one entry, "Windmill" with 123456 points, then nine empty places.
# Each 40-byte record: the name padded with zeros to byte 32, the score in
# three base-250 digits there, zeros after.
byte() { printf "\\$(printf '%03o' "$1")"; }
write_table() {
    local place
    {
        printf 'Windmill'
        head -c 24 /dev/zero
        byte $((123456 / 62500)) && byte $((123456 % 62500 / 250)) && byte $((123456 % 250))
        head -c 5 /dev/zero
        for ((place = 1; place < 10; place++)); do head -c 40 /dev/zero; done
    } >"$1"
}

# With WINE_RUN naming cmake/wine-run.sh: a Windows program as start_game runs
# the game (program PROGRAM.exe NAME prints the script's path), and a program
# run with its output dropped.
program() {
    printf '#!/bin/sh\nexec bash %q %q "$@"\n' "$WINE_RUN" "$1" >"$E2E_TMP/$2"
    chmod +x "$E2E_TMP/$2"
    echo "$E2E_TMP/$2"
}
wine_quietly() { bash "$WINE_RUN" "$@" >/dev/null 2>&1; }
