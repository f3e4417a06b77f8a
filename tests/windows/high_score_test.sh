#!/usr/bin/env bash
# The Windows game under Wine keeps its high scores in Zorvex.ten in its
# folder: a table written by the Linux game (the same 400 bytes) shows on Top
# Ten, the game saves it again on leaving (a replacing move on Windows), and
# it shows again after a restart. A save's leftover temporary is removed at
# start, and an unusable table is kept aside as Zorvex.ten.bak even where an
# older .bak is in the way.
#   high_score_test.sh ZORVEX_WINE DATA_DIR
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/journey_lib.sh"
source "$(dirname "$0")/wine_lib.sh"

# A table of one entry, "Windmill" with 123456 points, then nine empty places.
# Each 40-byte record: the name padded with zeros to byte 32, the score in
# three base-250 digits there, zeros after.
byte() { printf "\\$(printf '%03o' "$1")"; }
write_table() {
    local place
    {
        printf 'Windmill'
        head -c 24 /dev/zero
        byte $((123456 / 62500)) && byte $((123456 % 62500 / 250)) && byte $((123456 % 250))
        head -c 5 /dev/zero
        for ((place = 1; place < 10; place++)); do head -c 40 /dev/zero; done
    } >"$1"
}

make_play_directory
write_table "$PLAY/Zorvex.ten"
cp "$PLAY/Zorvex.ten" "$E2E_TMP/table"
echo leftover >"$PLAY/Zorvex.ten.a1b2c3"
start_desktop

for run in first restart; do
    start_game "$PLAY"
    wait_for_window
    wait_until 120 menu_shows || fail "$run: no menu: $(game_text "${MENU[@]}")"
    [[ ! -e "$PLAY/Zorvex.ten.a1b2c3" ]] || fail "$run: the leftover temporary is still there"
    top_ten_shows Windmill
    quit_game
    cmp -s "$PLAY/Zorvex.ten" "$E2E_TMP/table" || fail "$run: the table on leaving is not the one read"
    echo "$run: Top Ten shows Windmill, and Zorvex.ten keeps it"
done

# One stray byte makes the table unusable: it goes to .bak over the old one, and a new table takes its place.
echo old >"$PLAY/Zorvex.ten.bak"
printf 'x' >>"$PLAY/Zorvex.ten"
start_game "$PLAY"
wait_for_window
wait_until 120 menu_shows || fail "no menu with an unusable table"
quit_game
[[ $(stat -c %s "$PLAY/Zorvex.ten.bak") == 401 ]] || fail "the unusable table was not kept as Zorvex.ten.bak"
[[ $(stat -c %s "$PLAY/Zorvex.ten") == 400 ]] || fail "no new table in its place"
grep -q 'kept as Zorvex.ten.bak' "$E2E_TMP/zorvex.err" || fail "the game did not say so: $(cat "$E2E_TMP/zorvex.err")"
echo "an unusable table is kept as Zorvex.ten.bak"
