#!/usr/bin/env bash
# Copies of the game in one play directory: two saving new high scores at the
# same moment both keep them, 20 runs out of 20; a real game idle in its menu
# while another copy saves a score closes without losing it, and the table is
# then exactly what that save left. The score saver saves as the game does
# when a campaign ends on a new high score.
# Arguments: the game, its data directory, the score saver.
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
SAVER=$3
source "$(dirname "$0")/lib.sh"

holds() { grep -qa -- "$2" "$1/Zorvex.ten"; }

for run in $(seq 1 20); do
    play="$E2E_TMP/pair-$run"
    mkdir -p "$play"
    pids=()
    for name in First Second; do
        (cd "$play" && exec "$SAVER" "$name" $((run * 10 + ${#name})) "$E2E_TMP/go-$run") &
        pids+=("$!")
    done
    sleep 0.2
    : >"$E2E_TMP/go-$run"
    for pid in "${pids[@]}"; do wait "$pid" || fail "run $run: a save failed"; done
    holds "$play" First && holds "$play" Second || fail "run $run: a score was lost"
done
echo "two copies saving at once: both scores kept in 20 runs of 20"

start_desktop
play="$E2E_TMP/play"
make_play_dir "$play"
start_game "$play" -- --window
wait_for_window
(cd "$play" && "$SAVER" Meanwhile 4321) || fail "the score was not saved beside the running game"
cp "$play/Zorvex.ten" "$E2E_TMP/saved.ten"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end when its window was closed"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
cmp -s "$E2E_TMP/saved.ten" "$play/Zorvex.ten" || fail "the game's close rewrote the table another copy saved"
echo "a game closing beside another copy's save leaves that save as it was"
echo "shared play directory test passed"
