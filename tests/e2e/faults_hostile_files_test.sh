#!/usr/bin/env bash
# The real game and zorvex-replay handed files a careless user or an attacker
# might leave in the play directory: faults_hostile_files_test.sh ZORVEX DATA REPLAY CASE
#   endless   data files that are /dev/zero or a 1 GiB sparse file: a picture ends
#             the game at once with one line naming it and status 1; a sound or the
#             music is missing and the game plays on (a sound named in one line)
#   fifo      data files, the table and a replay script that are FIFOs no one
#             writes: nothing waits on them; a directory as the script is refused too
#   song      songs whose notes come with no time between them: the sound keeps
#             flowing, stderr stays short and the window closes at once
#   table     a table file the player cannot read, one of the wrong length, and a
#             temporary left by a killed save: the game closes without touching
#             the table; the next score saved keeps it aside as Zorvex.ten.bak (or
#             .bak.1 beside an older one) and the player is told once; the old
#             temporary is removed, a player's file named much like one stays
# The score saver (the last argument) saves a new score as the game does.
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/faults_lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2
REPLAY_BIN=$3
case_name=$4
SAVER=$5

endless() {
    local file=$1 how=$2
    rm -f "$file"
    case $how in
    zero) ln -s /dev/zero "$file" ;;
    sparse) truncate -s 1G "$file" ;;
    fifo) mkfifo "$file" ;;
    esac
}

# A picture in place: the game ends at once with one line naming it.
picture_refused() {
    local number=$1 how=$2 play="$E2E_TMP/play-$1-$2"
    make_play_dir "$play"
    endless "$play/zorvex.p$number" "$how"
    start_game "$play"
    wait_for_exit 60 || fail "zorvex.p$number $how: the game did not end"
    [[ "$GAME_STATUS" == 1 ]] || fail "zorvex.p$number $how: exit status $GAME_STATUS, not 1"
    [[ $(wc -l <"$E2E_TMP/zorvex.err") == 1 ]] || fail "zorvex.p$number $how: not one line on stderr"
    grep -q "^zorvex: picture file zorvex.p$number " "$E2E_TMP/zorvex.err" ||
        fail "zorvex.p$number $how: the message does not name the file"
    echo "zorvex.p$number $how: $(cat "$E2E_TMP/zorvex.err")"
}

# A sound or the music in place: the game plays on as without it.
plays_on_without() {
    local number=$1 how=$2 play="$E2E_TMP/play-$1-$2"
    make_play_dir "$play"
    endless "$play/zorvex.p$number" "$how"
    start_game "$play"
    play_and_quit
    check_plays_on_said "$number" "zorvex.p$number $how"
    echo "zorvex.p$number $how: plays on"
}

replay_refuses() {
    local what=$1 script=$2 status
    timeout 30 "$REPLAY_BIN" "$script" >/dev/null 2>"$E2E_TMP/replay.err"
    status=$?
    [[ $status == 2 ]] || fail "zorvex-replay with $what: exit status $status, not 2"
    grep -q "^zorvex-replay: the script .* is not a regular file$" "$E2E_TMP/replay.err" ||
        fail "zorvex-replay with $what: $(cat "$E2E_TMP/replay.err")"
    echo "zorvex-replay with $what: $(cat "$E2E_TMP/replay.err")"
}

# A MIDS song of one buffer of 5000 note-ons with no time between them, looping.
flood_song() {
    python3 - "$1" <<'PY'
import struct, sys
events = b''.join(struct.pack('<II', 0, 0x90 | (36 + i % 60) << 8 | 100 << 16) for i in range(5000))
fmt = struct.pack('<III', 96, 12 * 5000, 1)   # ticks per quarter, largest buffer, events stored without stream ids
data = struct.pack('<III', 1, 0, len(events)) + events
body = b'MIDS' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(data)) + data
open(sys.argv[1], 'wb').write(b'RIFF' + struct.pack('<I', len(body)) + body)
PY
}

# A score saved (with the command before it, if any) in the play directory; what it tells goes to zorvex.err.
save_score() {
    local play=$1
    shift
    (cd "$play" && "$@" "$SAVER" Saver 777) 2>"$E2E_TMP/zorvex.err" || fail "the score was not saved"
}

# The table kept aside as `aside` holding `expected`, a fresh table in its place, and one line told.
table_kept_aside() {
    local what=$1 play=$2 expected=$3 aside=$4
    [[ $(wc -l <"$E2E_TMP/zorvex.err") == 1 ]] || fail "$what: not one line on stderr"
    grep -q "^zorvex: the high-score file Zorvex.ten .*; it was kept as $aside and" "$E2E_TMP/zorvex.err" ||
        fail "$what: unexpected message"
    cmp -s "$expected" "$play/$aside" || fail "$what: $aside is not the old table"
    [[ $(stat -c %s "$play/Zorvex.ten") == 400 ]] || fail "$what: no new table was saved"
    echo "$what: $(cat "$E2E_TMP/zorvex.err")"
}

start_desktop
case $case_name in
endless)
    for number in 02 20; do picture_refused "$number" zero; done
    picture_refused 14 sparse
    for number in 01 03; do plays_on_without "$number" zero; done
    ;;
fifo)
    for number in 02 19; do picture_refused "$number" fifo; done
    for number in 01 13; do plays_on_without "$number" fifo; done
    play="$E2E_TMP/play-table-fifo"
    make_play_dir "$play"
    mkfifo "$play/Zorvex.ten"
    start_game "$play"
    play_and_quit
    [[ -p "$play/Zorvex.ten" ]] || fail "table FIFO: the game's close replaced it"
    save_score "$play"
    [[ -p "$play/Zorvex.ten.bak" ]] || fail "table FIFO: not kept aside"
    [[ $(stat -c %s "$play/Zorvex.ten") == 400 ]] || fail "table FIFO: no new table was saved"
    echo "table FIFO: $(cat "$E2E_TMP/zorvex.err")"
    mkfifo "$E2E_TMP/script.fifo"
    replay_refuses "a FIFO as its script" "$E2E_TMP/script.fifo"
    mkdir "$E2E_TMP/script.dir"
    replay_refuses "a directory as its script" "$E2E_TMP/script.dir"
    ;;
song)
    for song in tempo flood; do
        play="$E2E_TMP/play-$song"
        make_play_dir "$play"
        if [[ $song == tempo ]]; then
            # The first event of the song becomes a tempo of 1 microsecond per quarter note.
            printf '\x01\x00\x00\x01' | dd of="$play/zorvex.p01" bs=1 seek=56 conv=notrunc status=none
        else
            flood_song "$play/zorvex.p01"
        fi
        RECORDING="$play/recording.raw"
        SDL_AUDIODRIVER=disk start_game "$play" SDL_DISKAUDIOFILE="$RECORDING"
        wait_for_window
        wait_until 60 has_recorded 5 || fail "$song: the sound stalled ($(stat -c %s "$RECORDING") bytes recorded)"
        errors=$(stat -c %s "$E2E_TMP/zorvex.err")
        ((errors < 8192)) || fail "$song: $errors bytes on stderr"
        wmctrl -c Zorvex
        wait_for_exit 30 || fail "$song: the game did not end after its window was closed"
        [[ "$GAME_STATUS" == 0 ]] || fail "$song: exit status $GAME_STATUS"
        echo "$song song: 5 s of sound recorded, $errors bytes on stderr, closed at once"
    done
    ;;
table)
    # Permission bits do not stop root, so as root the game runs as nobody, and
    # the table belongs to root.
    shared=$(mktemp -d /tmp/zorvex-table.XXXXXX)
    trap 'rm -rf "$shared"; e2e_cleanup' EXIT
    play=$shared
    make_play_dir "$play"
    chmod 777 "$play"
    cp "$FIXTURES/full_table.ten" "$play/Zorvex.ten"
    chmod 600 "$play/Zorvex.ten"
    as_player=()
    if [[ $(id -u) == 0 ]]; then
        as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    else
        chmod 000 "$play/Zorvex.ten"
    fi
    start_game "$play" "${as_player[@]}"
    play_and_quit
    [[ -e "$play/Zorvex.ten.bak" ]] && fail "unreadable table: kept aside by a close that saved no score"
    save_score "$play" "${as_player[@]}"
    chmod 600 "$play/Zorvex.ten.bak"
    table_kept_aside "unreadable table" "$play" "$FIXTURES/full_table.ten" Zorvex.ten.bak

    play="$E2E_TMP/play-table-long"
    make_play_dir "$play"
    { cat "$FIXTURES/full_table.ten" && printf 'x'; } >"$play/Zorvex.ten"
    cp "$play/Zorvex.ten" "$E2E_TMP/long.ten"
    printf 'older' >"$play/Zorvex.ten.bak"   # an older one stays
    printf 'left' >"$play/.Zorvex.ten.tmp-1-Ab3xYz"
    touch -d '2 hours ago' "$play/.Zorvex.ten.tmp-1-Ab3xYz"
    : >"$play/Zorvex.ten.lock"
    for name in Zorvex.ten.Ab3xYz Zorvex.ten.backup Zorvex.ten.OLD123; do printf 'mine' >"$play/$name"; done
    start_game "$play"
    wait_for_window
    wait_until 30 test ! -e "$play/.Zorvex.ten.tmp-1-Ab3xYz" || fail "the temporary of a killed save was left"
    for name in Zorvex.ten.Ab3xYz Zorvex.ten.backup Zorvex.ten.OLD123; do
        [[ $(cat "$play/$name") == mine ]] || fail "the player's $name went at start"
    done
    echo "the temporary of a killed save was removed at start, the player's files like it kept"
    play_and_quit
    save_score "$play"
    table_kept_aside "table of 401 bytes" "$play" "$E2E_TMP/long.ten" Zorvex.ten.bak.1
    [[ $(cat "$play/Zorvex.ten.bak") == older ]] || fail "the older Zorvex.ten.bak was not kept"
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "hostile files test ($case_name) passed"
