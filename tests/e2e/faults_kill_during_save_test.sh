#!/usr/bin/env bash
# The game's save of a new high score killed with SIGKILL at three points of
# the save: written but not flushed, flushed but not yet in place, in place but
# the directory not flushed. The file is then the old table or the new one,
# never anything else, the game started again loads it and plays on, and the
# next score saved joins it. The score saver saves as the game does.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/faults_lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2
STALL_LIBRARY=$3
SAVER=$4

# The old file holds the fixture's table with stray bytes where the records
# are unused; the new one is what a save of one more score makes of it.
old="$E2E_TMP/old.ten"
new="$E2E_TMP/new.ten"
python3 - "$FIXTURES/full_table.ten" "$old" "$new" <<'PY'
import sys
table = bytearray(open(sys.argv[1], 'rb').read())
for record in range(10):
    for offset in (30, 31, 35, 36, 37, 38, 39):
        table[record * 40 + offset] = 0xA5
open(sys.argv[2], 'wb').write(table)
PY
mkdir "$E2E_TMP/reference"
cp "$old" "$E2E_TMP/reference/Zorvex.ten"
(cd "$E2E_TMP/reference" && "$SAVER" Killed 999999) || fail "the reference save failed"
cp "$E2E_TMP/reference/Zorvex.ten" "$new"
cmp -s "$old" "$new" && fail "the save changed nothing"

start_desktop
for point in fsync:old rename:old renamed:new; do
    step=${point%:*}
    play="$E2E_TMP/play-$step"
    make_play_dir "$play"
    cp "$old" "$play/Zorvex.ten"
    mark="$E2E_TMP/stalled-$step"
    (cd "$play" && LD_PRELOAD="$STALL_LIBRARY" ZORVEX_STALL_AT="$step" ZORVEX_STALL_MARK="$mark" \
        exec "$SAVER" Killed 999999) &
    saver=$!
    wait_until 60 test -e "$mark" || fail "$step: the save did not get there"
    kill -KILL "$saver"
    wait "$saver" 2>/dev/null
    if cmp -s "$old" "$play/Zorvex.ten"; then
        kept=old
    elif cmp -s "$new" "$play/Zorvex.ten"; then
        kept=new
    else
        fail "$step: the high-score file is damaged"
    fi
    [[ $kept == "${point#*:}" ]] || fail "$step: the $kept table was kept, not the ${point#*:} one"
    # Started again, the game loads the table it finds, closes without touching it,
    # and the next score saved joins what is there.
    cp "$play/Zorvex.ten" "$E2E_TMP/kept.ten"
    start_game "$play"
    play_and_quit
    cmp -s "$E2E_TMP/kept.ten" "$play/Zorvex.ten" || fail "$step: the game's close changed the table"
    (cd "$play" && "$SAVER" Next 888888) || fail "$step: the next save failed"
    grep -q Next "$play/Zorvex.ten" && [[ $(stat -c %s "$play/Zorvex.ten") == 400 ]] ||
        fail "$step: the next score did not join the table"
    echo "killed when the save reached $step: the $kept table was kept, and loads again"
done
echo "kill during save test passed"
