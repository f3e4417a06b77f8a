#!/usr/bin/env bash
# The Windows game under Wine keeps its high scores in Zorvex.ten in its
# folder: a table written by the Linux game (the same 400 bytes) shows on Top
# Ten, leaving without a new score leaves it as it is, and it shows again
# after a restart. An old temporary of a killed save is removed at start, a
# new one stays. A score saved over an unusable table (by the score saver, as
# the game saves one) keeps the table aside as Zorvex.ten.bak.1 beside an
# older .bak, never over it.
#   high_score_test.sh ZORVEX_WINE DATA_DIR WINE_RUN SCORE_SAVER
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
WINE_RUN=$3
SAVER=$4
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/journey_lib.sh"
source "$(dirname "$0")/wine_lib.sh"

make_play_directory
write_table "$PLAY/Zorvex.ten"
cp "$PLAY/Zorvex.ten" "$E2E_TMP/table"
old_temporary=$PLAY/.Zorvex.ten.tmp-123-a1b2c3
new_temporary=$PLAY/.Zorvex.ten.tmp-456-d4e5f6
echo leftover >"$old_temporary"
touch -d '2 hours ago' "$old_temporary"
echo saving >"$new_temporary"
: >"$PLAY/Zorvex.ten.lock"   # as the killed save left it
start_desktop

for run in first restart; do
    start_game "$PLAY"
    wait_for_window
    wait_until 120 menu_shows || fail "$run: no menu: $(game_text "${MENU[@]}")"
    [[ ! -e "$old_temporary" ]] || fail "$run: the old temporary is still there"
    [[ -e "$new_temporary" ]] || fail "$run: a new temporary, maybe another copy's save, was removed"
    top_ten_shows Windmill
    quit_game
    cmp -s "$PLAY/Zorvex.ten" "$E2E_TMP/table" || fail "$run: the table on leaving is not the one read"
    echo "$run: Top Ten shows Windmill, and Zorvex.ten keeps it"
done

# One stray byte makes the table unusable: the game leaves it as it is, and the
# next score saved keeps it aside beside the older .bak and saves a new table.
echo old >"$PLAY/Zorvex.ten.bak"
printf 'x' >>"$PLAY/Zorvex.ten"
start_game "$PLAY"
wait_for_window
wait_until 120 menu_shows || fail "no menu with an unusable table"
quit_game
[[ $(stat -c %s "$PLAY/Zorvex.ten") == 401 ]] || fail "the unusable table was touched without a score to save"
(cd "$PLAY" && bash "$WINE_RUN" "$SAVER" Saver 777) >/dev/null 2>"$E2E_TMP/saver.err" || fail "the score was not saved: $(cat "$E2E_TMP/saver.err")"
[[ $(cat "$PLAY/Zorvex.ten.bak") == old ]] || fail "the older Zorvex.ten.bak was replaced"
[[ $(stat -c %s "$PLAY/Zorvex.ten.bak.1") == 401 ]] || fail "the unusable table was not kept as Zorvex.ten.bak.1"
[[ $(stat -c %s "$PLAY/Zorvex.ten") == 400 ]] || fail "no new table in its place"
grep -q 'kept as Zorvex.ten.bak.1' "$E2E_TMP/saver.err" || fail "the saver did not say so: $(cat "$E2E_TMP/saver.err")"
echo "an unusable table is kept as Zorvex.ten.bak.1 beside the older .bak"
