# Helpers for the tests of the Windows game under Wine; source after e2e/lib.sh
# and e2e/journey_lib.sh. Under load a key can reach the game before the
# screen it is meant for takes keys, so each is given again once if nothing
# happened.

# 5 and Yes end the game with status 0.
quit_game() {
    press 5
    wait_until 30 screen_shows "Quit" || { press 5 && wait_until 60 screen_shows "Quit"; } ||
        fail "5 did not ask whether to quit"
    press Return
    wait_for_exit 20 || { press Return && wait_for_exit 60; } || fail "Yes did not end the program"
    [[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after Yes"
}

# F3 opens Top Ten showing TEXT, and Return closes it.
top_ten_shows() {
    press F3
    wait_until 30 screen_shows "$1" || { press F3 && wait_until 60 screen_shows "$1"; } ||
        fail "Top Ten does not show $1: $(game_text 0 0 640 480)"
    press Return
    wait_until 30 menu_shows || { press Return && wait_until 60 menu_shows; } ||
        fail "the menu did not come back after Top Ten"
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
