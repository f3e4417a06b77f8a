#!/usr/bin/env bash
# The menu's music sounds through the real audio device from the moment the
# game starts, recorded with SDL's disk driver, and the game closes cleanly
# with the music playing. Then the same under a modest address-space limit
# (about 1.2 times what the game maps at its peak): loading the soundfont
# starts no thread per core that the limit could refuse.
set -u
source "$(dirname "$0")/lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2

play="$E2E_TMP/play"
make_play_dir "$play"

start_desktop
SDL_AUDIODRIVER=disk start_game "$play" SDL_DISKAUDIOFILE="$RECORDING"
wait_for_window
wait_until 60 has_recorded 4 || fail "the audio device recorded only $(recorded_seconds) s"
audible || fail "the menu is silent: RMS level $(last_second_level) in the last second"
echo "menu music at RMS level $(last_second_level)"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after closing the window"
grep -q "no sound" "$E2E_TMP/zorvex.err" && fail "the game found no sound device"

rm -f "$RECORDING"
game=$ZORVEX_BIN
ZORVEX_BIN=prlimit SDL_AUDIODRIVER=disk start_game "$play" SDL_DISKAUDIOFILE="$RECORDING" -- --as=$((300000 * 1024)) "$game"
wait_for_window
wait_until 60 has_recorded 4 || fail "under the limit the audio device recorded only $(recorded_seconds) s"
audible || fail "under the limit the menu is silent: RMS level $(last_second_level) in the last second"
grep -q "Thread creation failed" "$E2E_TMP/zorvex.err" && fail "under the limit: $(cat "$E2E_TMP/zorvex.err")"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS under the limit"
echo "audio music test passed"
