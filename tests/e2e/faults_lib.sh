# Helpers for the fault-injection tests, on top of lib.sh.
#
#   FIXTURES                      the hand-made data files of fuzz/fixtures
#   damage FILE HOW               missing | truncated (the first half kept) | junk (as long, seeded bytes)
#                                 | directory (a directory of that name, which cannot be read)
#   play_and_quit                 starts a campaign, steers, and closes the window; status 0 wanted

damage() {
    local file=$1 how=$2 size
    size=$(stat -c %s "$file")
    case $how in
    missing) rm -f "$file" ;;
    directory) rm -f "$file" && mkdir "$file" ;;
    truncated) truncate -s $((size / 2)) "$file" ;;
    junk) python3 -c 'import random, sys
random.seed(sys.argv[2])
sys.stdout.buffer.write(bytes(random.getrandbits(8) for _ in range(int(sys.argv[1]))))' "$size" "${file##*/}" >"$file" ;;
    *) fail "unknown damage $how" ;;
    esac
}

play_and_quit() {
    wait_for_window
    press 1
    sleep 0.3
    press Down Right
    sleep 0.5
    kill -0 "$GAME_PID" 2>/dev/null || { wait "$GAME_PID"; fail "the game ended while playing (status $?)"; }
    wmctrl -c Zorvex
    wait_for_exit 30 || fail "the game did not end after its window was closed"
    [[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
}

FIXTURES="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/fuzz/fixtures"

# What a game that plays on without data file zorvex.pNUMBER said: nothing for
# the music; for a sound effect one line naming the file, saying the game plays
# without its sound effects. Fails the test with CASE otherwise.
check_plays_on_said() {
    local number=$1 case_name=$2
    if [[ $number == 01 ]]; then
        [[ -s "$E2E_TMP/zorvex.err" ]] && fail "$case_name: unexpected output on stderr"
        return 0
    fi
    [[ $(wc -l <"$E2E_TMP/zorvex.err") == 1 ]] || fail "$case_name: not one line on stderr"
    grep -q "^zorvex: sound file zorvex.p$number .*; the game plays without sound effects$" "$E2E_TMP/zorvex.err" ||
        fail "$case_name: the message does not name the file"
}
