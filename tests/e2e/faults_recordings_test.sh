#!/usr/bin/env bash
# Recordings and scripts that meet what a careless or hostile user gives them.
# Without a window: --record of a FIFO nothing reads, of /dev/full, of the
# table, of a data file and under a file-size limit of nothing is refused at once with one line and status 2,
# touching nothing; zorvex-replay shows a script's escape bytes quoted and
# replays a script whose last line is torn, with one warning.
# In a window: a recording whose pipe reader goes, and one that reaches a file
# size limit, are reported once as it happens and play goes on; a reader that
# stops reading never freezes the window, and SIGTERM still ends it; SIGHUP ends the
# program as SIGTERM does, the recording ending with its digest; --play of a
# 400,000-line script written out of order answers Esc.
# Arguments: the game, its data directory, zorvex-replay.
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
REPLAY_BIN=$3
source "$(dirname "$0")/lib.sh"

play="$E2E_TMP/play"
make_play_dir "$play"
printf 'my scores\n' >"$play/Zorvex.ten"
cp "$play/zorvex.p01" "$E2E_TMP/p01"
mkfifo "$E2E_TMP/unread.fifo"
# --record FILE | what the line says after "cannot record to FILE: "
while IFS='|' read -r file says; do
    (cd "$play" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$ZORVEX_BIN" --record "$file") \
        >/dev/null 2>"$E2E_TMP/refused.err"
    status=$?
    [[ $status == 2 && $(wc -l <"$E2E_TMP/refused.err") == 1 ]] ||
        fail "--record $file: status $status: $(cat "$E2E_TMP/refused.err")"
    grep -qF "zorvex: cannot record to $file: $says" "$E2E_TMP/refused.err" ||
        fail "--record $file: $(cat "$E2E_TMP/refused.err")"
    echo "--record $file: $(cat "$E2E_TMP/refused.err")"
done <<CASES
$E2E_TMP/unread.fifo|it is a FIFO that nothing reads
/dev/full|No space left on device
Zorvex.ten|the game keeps its high scores there
./Zorvex.ten.bak|the game keeps its high scores there
zorvex.p01|it is one of the game's data files
CASES
# Under a file-size limit of nothing the signal of the write kills nothing: the
# header's failure is the refusal (told through a pipe, which the limit spares).
(cd "$play" && ulimit -f 0 && exec env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$ZORVEX_BIN" --record limited0.txt) \
    2>&1 >/dev/null | cat >"$E2E_TMP/refused.err"
status=${PIPESTATUS[0]}
[[ $status == 2 && $(cat "$E2E_TMP/refused.err") == "zorvex: cannot record to limited0.txt: File too large" ]] ||
    fail "--record under ulimit -f 0: status $status: $(cat "$E2E_TMP/refused.err")"
echo "--record under ulimit -f 0: $(cat "$E2E_TMP/refused.err")"
[[ $(cat "$play/Zorvex.ten") == "my scores" ]] || fail "a refused --record touched the table"
cmp -s "$E2E_TMP/p01" "$play/zorvex.p01" || fail "a refused --record touched zorvex.p01"
[[ -e "$play/Zorvex.ten.bak" ]] && fail "a refused --record made Zorvex.ten.bak"

# A line of a script the tool cannot read is quoted: no escape reaches the terminal.
printf '1 down Left\n2 \033]0;owned\007 \033[2J\n' >"$E2E_TMP/escapes.txt"
(cd "$play" && "$REPLAY_BIN" "$E2E_TMP/escapes.txt") >/dev/null 2>"$E2E_TMP/escapes.err"
[[ $? == 2 ]] || fail "a script with escapes was not refused"
grep -q $'\033' "$E2E_TMP/escapes.err" && fail "an escape byte reached stderr: $(od -c "$E2E_TMP/escapes.err")"
grep -qF 'line 2: cannot read "2 \x1b]0;owned\x07 \x1b[2J' "$E2E_TMP/escapes.err" ||
    fail "the bad line is not shown quoted: $(cat "$E2E_TMP/escapes.err")"
echo "escapes in a bad line: $(cat "$E2E_TMP/escapes.err")"

# A torn last line, as a full disk or a kill leaves it, is left out with one warning.
whole="$(dirname "$0")/../replays/campaign_level.txt"
grep -v '^end' "$whole" >"$E2E_TMP/torn.txt"
printf '9999 up Lef' >>"$E2E_TMP/torn.txt"
(cd "$play" && "$REPLAY_BIN" "$E2E_TMP/torn.txt") >"$E2E_TMP/torn.out" 2>"$E2E_TMP/torn.err"
[[ $? == 0 ]] || fail "a script with a torn last line was refused: $(cat "$E2E_TMP/torn.err")"
[[ $(wc -l <"$E2E_TMP/torn.err") == 1 ]] && grep -q "is cut short and is left out" "$E2E_TMP/torn.err" ||
    fail "no one warning for the torn line: $(cat "$E2E_TMP/torn.err")"
[[ -s "$E2E_TMP/torn.out" ]] || fail "the torn script printed no digest"
echo "torn last line: $(cat "$E2E_TMP/torn.err")"

start_desktop

# The reader of the recording's pipe goes after the header: said once, and play goes on.
mkfifo "$E2E_TMP/pipe"
head -c 100 "$E2E_TMP/pipe" >/dev/null &
start_game "$play" -- --window --record "$E2E_TMP/pipe"
wait_for_window
press 1
hold Right 1
press Escape y
wait_until 30 grep -q "cannot be written" "$E2E_TMP/zorvex.err" || fail "the closed pipe was not reported"
kill -0 "$GAME_PID" || fail "the game ended when the pipe's reader went"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after a closed pipe"
[[ $(wc -l <"$E2E_TMP/zorvex.err") == 1 ]] || fail "the closed pipe was not told once: $(cat "$E2E_TMP/zorvex.err")"
echo "pipe closed under the recording: $(cat "$E2E_TMP/zorvex.err")"

# A file size limit, as a full disk, stops the recording at its last whole line, which replays.
limited="$E2E_TMP/limited.txt"
(ulimit -f 1 && cd "$play" && exec env SDL_AUDIODRIVER=dummy "$ZORVEX_BIN" --window --record "$limited") \
    2>"$E2E_TMP/zorvex.err" &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
wait_for_window
press 1
# Each key press and release is a line of about 13 bytes: 100 keys are past 1 KiB.
xdotool key --delay 40 $(printf 'Down Right Up Left %.0s' $(seq 25))
wait_until 60 grep -q "cannot be written" "$E2E_TMP/zorvex.err" || fail "the full file was not reported"
kill -0 "$GAME_PID" || fail "the game ended when the recording could not be written"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
[[ $(tail -c 1 "$limited" | od -An -c | tr -d ' ') == '\n' ]] || fail "the recording ends in a torn line"
(cd "$play" && "$REPLAY_BIN" "$limited") >/dev/null 2>"$E2E_TMP/limited.err" ||
    fail "the cut recording does not replay: $(cat "$E2E_TMP/limited.err")"
echo "recording cut by a size limit at $(stat -c %s "$limited") bytes: $(cat "$E2E_TMP/zorvex.err"); it replays"

# A reader that keeps the pipe open but never reads (here one whose pipe is full
# before the game starts) never freezes the window: keys still work, and SIGTERM
# ends the game at once, the lost end of the recording told in one line.
mkfifo "$E2E_TMP/stalled"
sleep 600 <"$E2E_TMP/stalled" &
E2E_PIDS+=("$!")
head -c 65536 /dev/zero >"$E2E_TMP/stalled"
start_game "$play" -- --window --record "$E2E_TMP/stalled"
wait_for_window
press 1
hold Right 0.5
press Escape n
kill -TERM "$GAME_PID"
wait_for_exit 30 || fail "SIGTERM did not end the game whose recording's reader stalled"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after SIGTERM with a stalled reader"
[[ $(grep -c recording "$E2E_TMP/zorvex.err") == 1 ]] &&
    grep -qF "zorvex: the recording $E2E_TMP/stalled is cut short (its reader stopped reading" "$E2E_TMP/zorvex.err" ||
    fail "the stalled reader was not told once: $(cat "$E2E_TMP/zorvex.err")"
echo "stalled pipe under the recording: $(cat "$E2E_TMP/zorvex.err")"

# A hangup ends the program as SIGTERM does: the recording gets its end and digest.
hung="$E2E_TMP/hangup.txt"
start_game "$play" -- --window --record "$hung"
wait_for_window
press 1
hold Right 0.5
kill -HUP "$GAME_PID"
wait_for_exit 30 || fail "SIGHUP did not end the program"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after SIGHUP"
[[ $(tail -n 1 "$hung") == "# digest frame="* && $(tail -n 2 "$hung" | head -n 1) == "end "* ]] ||
    fail "no end and digest after SIGHUP: $(tail -n 2 "$hung")"
echo "SIGHUP: the recording ends with $(tail -n 2 "$hung" | head -n 1)"

# 400,000 events written backwards: --play still answers Esc.
python3 -c '
for frame in range(200000, 0, -1):
    print(frame, "down Other")
    print(frame, "up Other")' >"$E2E_TMP/backwards.txt"
start_game "$play" -- --window --play "$E2E_TMP/backwards.txt"
wait_for_window
press Escape
wait_for_exit 60 || fail "--play of the long script did not answer Esc"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after Esc"
echo "--play of 400,000 lines written backwards stopped on Esc"
echo "recordings test passed"
