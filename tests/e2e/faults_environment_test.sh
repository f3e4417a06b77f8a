#!/usr/bin/env bash
# The world around the game failing it: no audio device (one line on stderr,
# the game plays on in silence), and a play directory the game may not write
# (the table still loads, the game closes without a word, and a new score's
# save, made by the score saver as the game makes it, is reported once and
# leaves the file as it was).
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/faults_lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2
SAVER=$3

start_desktop

# No driver at all, and ALSA finding no device (where it prints lines of its own).
for audio in "SDL_AUDIODRIVER=no-such-driver" "SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device"; do
    play="$E2E_TMP/no-audio"
    rm -rf "$play"
    make_play_dir "$play"
    # shellcheck disable=SC2086 # the set-up's variables, a word each
    start_game "$play" $audio
    play_and_quit
    [[ $(wc -l <"$E2E_TMP/zorvex.err") == 1 ]] || fail "$audio: not one line on stderr: $(cat "$E2E_TMP/zorvex.err")"
    grep -q '^zorvex: no sound: ' "$E2E_TMP/zorvex.err" || fail "$audio: unexpected message"
    [[ -e "$play/Zorvex.ten" ]] && fail "$audio: a table was written though no score was entered"
    echo "$audio: $(cat "$E2E_TMP/zorvex.err")"
done

# Permission bits do not stop root, so as root the game runs as nobody.
play=$(mktemp -d /tmp/zorvex-read-only.XXXXXX)
trap 'chmod -R u+w "$play"; rm -rf "$play"; e2e_cleanup' EXIT
make_play_dir "$play"
cp "$FIXTURES/full_table.ten" "$play/Zorvex.ten"
chmod 444 "$play"/*
chmod 555 "$play"
as_player=()
[[ $(id -u) == 0 ]] && as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# A settings folder the player may read, so only the table is at stake.
start_game "$play" XDG_CONFIG_HOME="$play" "${as_player[@]}"
play_and_quit
[[ -s "$E2E_TMP/zorvex.err" ]] && fail "read-only directory: the game's close said $(cat "$E2E_TMP/zorvex.err")"
(cd "$play" && "${as_player[@]}" "$SAVER" Player 5000) 2>"$E2E_TMP/zorvex.err" &&
    fail "read-only directory: the score was saved"
[[ $(wc -l <"$E2E_TMP/zorvex.err") == 1 ]] || fail "read-only directory: not one line on stderr"
grep -q '^zorvex: cannot save the high scores to Zorvex.ten' "$E2E_TMP/zorvex.err" ||
    fail "read-only directory: unexpected message"
cmp -s "$FIXTURES/full_table.ten" "$play/Zorvex.ten" || fail "read-only directory: the high-score file changed"
[[ -z $(find "$play" -name 'Zorvex.ten.*' -o -name '.Zorvex.ten.*') ]] || fail "read-only directory: a file was left"
echo "read-only directory: $(cat "$E2E_TMP/zorvex.err")"
echo "environment faults test passed"
