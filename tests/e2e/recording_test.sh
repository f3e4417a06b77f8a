#!/usr/bin/env bash
# A game recorded with zorvex --record while played with real keys, then
# replayed: zorvex-replay prints the digest the recording ends with, and
# zorvex --play shows it with its music and ends by itself with status 0, on
# the same digest; Esc stops a playback early.
#   campaign: 1, strokes, a pause, the exit question and Y, Top Ten, and the
#             quit question answered No, then Yes
#   training: Training Options cancelled, then OK on chosen lists, a focus
#             switch, and SIGTERM ending the program
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
REPLAY_BIN=$3
MODE=$4
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey_lib.sh"

SCRIPT="$E2E_TMP/game.txt"
recorded() { grep -q -- "$1" "$SCRIPT"; }

play_campaign() {
    press 1
    wait_until 30 status_shows "LIFE" || fail "1 started no game: $(game_text "${STATUS[@]}")"
    press Right
    hold Down 0.4
    hold Left 1
    hold Up 0.3
    press p
    wait_until 30 board_still || fail "P did not pause"
    press a
    hold Down 0.5
    leave_game
    see_top_ten
    press 5
    wait_until 30 screen_shows "Quit" || fail "5 did not ask whether to quit"
    press n
    wait_until 30 menu_shows || fail "No did not return to the menu"
    quit_from_menu
}

play_training() {
    press 2
    wait_until 30 screen_shows "Number of Balls" || fail "2 did not open Training Options"
    press Escape
    wait_until 30 menu_shows || fail "Cancel did not return to the menu"
    press 2
    wait_until 30 screen_shows "Number of Balls" || fail "2 did not open Training Options again"
    press Tab Tab End Tab Home Return
    wait_until 30 status_shows "TRAINING" || fail "no training game: $(game_text "${STATUS[@]}")"
    press Down
    hold Right 0.6
    switch_away_and_back
    hold Left 0.5
    # What was played is in the file while the game still runs.
    wait_until 10 recorded "activate on" || fail "the focus switch is not in the file yet: $(tail -n 3 "$SCRIPT")"
    recorded "^train 7 0 3$" || fail "the training choices are not in the file: $(grep train "$SCRIPT")"
    kill -TERM "$GAME_PID"
    wait_for_exit 30 || fail "SIGTERM did not end the program"
    [[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after SIGTERM"
}

make_play_directory
start_desktop
start_game "$PLAY" -- --record "$SCRIPT"
wait_for_window
wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
play_"$MODE"

[[ $(tail -n 2 "$SCRIPT" | head -n 1) =~ ^end\ ([0-9]+)$ ]] || fail "no end line: $(tail -n 2 "$SCRIPT")"
frames=${BASH_REMATCH[1]}
digest=$(tail -n 1 "$SCRIPT")
[[ $digest == "# digest frame=$frames "* ]] || fail "no digest of frame $frames: $digest"
digest=${digest#\# digest }
events=$(grep -c '^[0-9]' "$SCRIPT")
event_bytes=$(grep '^[0-9]' "$SCRIPT" | wc -c)
echo "recorded $frames frames, $(stat -c %s "$SCRIPT") bytes: $events events in $event_bytes bytes," \
    "$((event_bytes * 3600 / frames)) bytes a minute of play"

REPLAY="$E2E_TMP/replay"
make_play_dir "$REPLAY"
replayed=$(cd "$REPLAY" && "$REPLAY_BIN" "$SCRIPT" | tail -n 1)
[[ $replayed == "$digest" ]] || fail "zorvex-replay ends on another digest:
replayed $replayed
recorded $digest"

SDL_AUDIODRIVER=disk start_game "$REPLAY" SDL_DISKAUDIOFILE="$RECORDING" -- --play "$SCRIPT" >"$E2E_TMP/play.out"
wait_for_window
wait_until 60 audible || fail "the playback is silent: RMS level $(last_second_level)"
wait_for_exit $((frames / 60 + 120)) || fail "the playback did not end by itself"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS at the end of the playback"
[[ $(tail -n 1 "$E2E_TMP/play.out") == "$digest" ]] || fail "the playback ends on another digest:
shown    $(tail -n 1 "$E2E_TMP/play.out")
recorded $digest"

start_game "$REPLAY" -- --play "$SCRIPT" >"$E2E_TMP/stopped.out"
wait_for_window
press Escape
wait_for_exit 30 || fail "Esc did not stop the playback"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after Esc"
[[ $(tail -n 1 "$E2E_TMP/stopped.out") =~ ^frame=([0-9]+)\  ]] && ((BASH_REMATCH[1] < frames)) ||
    fail "Esc did not stop the playback early: $(tail -n 1 "$E2E_TMP/stopped.out")"
echo "recording journey ($MODE) passed"
