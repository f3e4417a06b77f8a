#!/usr/bin/env bash
# The game killed with SIGKILL while it saves the high scores, at three points
# of the save: written but not flushed, flushed but not yet in place, in place
# but the directory not flushed. The file is then the old table or the new one,
# never anything else, and the game started again loads it and plays on.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/faults_lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2
STALL_LIBRARY=$3

# The old file holds the fixture's table with stray bytes where the records
# are unused; the game writes the same table back with zeros there, so the
# old and the new file differ.
old="$E2E_TMP/old.ten"
new="$E2E_TMP/new.ten"
python3 - "$FIXTURES/full_table.ten" "$old" "$new" <<'PY'
import sys
table = bytearray(open(sys.argv[1], 'rb').read())
clean = bytes(table)
for record in range(10):
    for offset in (30, 31, 35, 36, 37, 38, 39):
        table[record * 40 + offset] = 0xA5
open(sys.argv[2], 'wb').write(table)
open(sys.argv[3], 'wb').write(clean)
PY

start_desktop
for point in fsync:old rename:old renamed:new; do
    step=${point%:*}
    play="$E2E_TMP/play-$step"
    make_play_dir "$play"
    cp "$old" "$play/Zorvex.ten"
    mark="$E2E_TMP/stalled-$step"
    start_game "$play" LD_PRELOAD="$STALL_LIBRARY" ZORVEX_STALL_AT="$step" ZORVEX_STALL_MARK="$mark"
    wait_for_window
    wmctrl -c Zorvex
    wait_until 60 test -e "$mark" || fail "$step: the save did not get there"
    kill -KILL "$GAME_PID"
    wait_for_exit 30 || fail "$step: the killed game did not end"
    if cmp -s "$old" "$play/Zorvex.ten"; then
        kept=old
    elif cmp -s "$new" "$play/Zorvex.ten"; then
        kept=new
    else
        fail "$step: the high-score file is damaged"
    fi
    [[ $kept == "${point#*:}" ]] || fail "$step: the $kept table was kept, not the ${point#*:} one"
    # Started again, the game loads the table it finds and saves it back unchanged.
    start_game "$play"
    play_and_quit
    cmp -s "$new" "$play/Zorvex.ten" || fail "$step: the table did not survive the restart"
    echo "killed when the save reached $step: the $kept table was kept, and loads again"
done
echo "kill during save test passed"
