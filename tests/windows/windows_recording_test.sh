#!/usr/bin/env bash
# A game recorded by the Windows game (zorvex.exe --record, under Wine) with
# real keys replays on the Linux zorvex-replay to the digest the recording
# closes with, and zorvex.exe --play shows it to the same digest.
#   windows_recording_test.sh ZORVEX_WINE DATA_DIR LINUX_ZORVEX_REPLAY
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
REPLAY_BIN=$3
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/journey_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
SCRIPT="$E2E_TMP/windows-game.txt"

make_play_directory
start_desktop
start_game "$PLAY" -- --record "$SCRIPT"
wait_for_window
wait_until 120 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
press_for 1 status_shows "LIFE" || fail "1 started no game: $(game_text "${STATUS[@]}")"
press Right
hold Down 0.4
hold Left 1
hold Up 0.3
press Escape y
wait_until 60 menu_shows || { press y && wait_until 60 menu_shows; } || fail "Esc and Y did not return to the menu"
quit_game
digest=$(tail -n 1 "$SCRIPT")
[[ $digest == "# digest frame="* ]] || fail "the Windows recording has no closing digest: $digest"
digest=${digest#\# digest }

replayed=$(cd "$PLAY" && "$REPLAY_BIN" "$SCRIPT" | tail -n 1)
[[ "$replayed" == "$digest" ]] || fail "the Linux zorvex-replay ends on another digest:
linux   $replayed
windows $digest"

start_game "$PLAY" -- --play "$SCRIPT" >"$E2E_TMP/play.out"
wait_for_exit 300 || fail "the Windows playback did not end by itself"
[[ "$GAME_STATUS" == 0 ]] || fail "the Windows playback ended with status $GAME_STATUS"
[[ $(tail -n 1 "$E2E_TMP/play.out") == "$digest" ]] || fail "the Windows playback ends on another digest"
echo "the Windows recording replays on Linux and on Windows to its digest: $digest"
