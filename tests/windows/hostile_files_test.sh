#!/usr/bin/env bash
# The Windows game under Wine with a picture file that is not a disk file: a
# directory, or a device (Wine shows a link to /dev/null as the NUL device
# does, a character device). The game names the file in one line on stderr
# and exits with status 1, writing no high-score file.
#   hostile_files_test.sh ZORVEX_WINE DATA_DIR
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"

start_desktop
for how in directory device; do
    play="$E2E_TMP/play-$how"
    make_play_dir "$play"
    rm "$play/zorvex.p02"
    case $how in
    directory) mkdir "$play/zorvex.p02" ;;
    device) ln -s /dev/null "$play/zorvex.p02" ;;
    esac
    start_game "$play"
    wait_for_exit 120 || fail "$how: the game did not end"
    [[ "$GAME_STATUS" == 1 ]] || fail "$how: exit status $GAME_STATUS, not 1"
    # Wine's own sound drivers may speak on stderr too; the game says one line.
    said=$(grep -v '^ALSA lib' "$E2E_TMP/zorvex.err")
    [[ $(grep -c . <<<"$said") == 1 ]] || fail "$how: not one line on stderr"
    [[ $said == "zorvex: picture file zorvex.p02 is not a regular file"* ]] || fail "$how: the line says: $said"
    [[ ! -e "$play/Zorvex.ten" ]] || fail "$how: the high-score file was written"
    echo "$how: $said"
done
