#!/usr/bin/env bash
# A game recorded by the Linux game with real keys plays back in the Windows
# game (zorvex.exe --play, under Wine) to the digest the recording closes with:
# the game runs the same on both.
#   cross_replay_test.sh ZORVEX_WINE DATA_DIR LINUX_ZORVEX
set -u
WINDOWS_BIN=$1
DATA_DIR=$2
LINUX_BIN=$3
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/journey_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
SCRIPT="$E2E_TMP/linux-game.txt"

make_play_directory
start_desktop
ZORVEX_BIN=$LINUX_BIN start_game "$PLAY" -- --record "$SCRIPT"
wait_for_window
wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
press 1
wait_until 30 status_shows "LIFE" || fail "1 started no game: $(game_text "${STATUS[@]}")"
press Right
hold Down 0.4
hold Left 1
hold Up 0.3
hold Right 0.5
leave_game
quit_from_menu
digest=$(tail -n 1 "$SCRIPT")
[[ $digest == "# digest frame="* ]] || fail "the Linux recording has no closing digest: $digest"
digest=${digest#\# digest }

ZORVEX_BIN=$WINDOWS_BIN start_game "$PLAY" -- --play "$SCRIPT" >"$E2E_TMP/play.out"
wait_for_exit 300 || fail "the Windows playback did not end by itself"
[[ "$GAME_STATUS" == 0 ]] || fail "the Windows playback ended with status $GAME_STATUS"
played=$(tail -n 1 "$E2E_TMP/play.out")
[[ "$played" == "$digest" ]] || fail "the Windows playback ends on another digest:
windows $played
linux   $digest"
echo "the Windows game played the Linux recording to its digest: $digest"
