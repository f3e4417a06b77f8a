#!/usr/bin/env bash
# The music on WinMM, heard by the capture driver (midimap.dll beside a copy
# of the game, chosen with WINEDLLOVERRIDES, writing down every call the MIDI
# stream makes of its device): one and a half passes of a song (the game's
# own, cut after its second stream buffer so that it loops within a minute)
# arrive as the data file holds them, in order, byte for byte, each within
# 10 ms of its time after the first (on a busy machine Wine's stream thread
# may wake late now and then: one message in 500 may be later, none by
# 50 ms); M off and on, a game started and left, and quitting open and close
# the stream as the game's design says (reset before close, every buffer
# prepared at each opening); the game's whole song plays, from its first
# message as the file holds it, while SDL's audio cannot open; with no MIDI
# mapper at all the game plays on without music.
#   music_capture_test.sh WINE_RUN BUILD_DIR DATA_DIR CAPTURE_DLL
set -u
WINE_RUN=$1
BUILD=$2
DATA_DIR=$3
CAPTURE_DLL=$4
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/journey_lib.sh"
source "$(dirname "$0")/wine_lib.sh"

game=$E2E_TMP/game
make_play_dir "$game"
cp "$BUILD/zorvex.exe" "$BUILD/SDL2.dll" "$CAPTURE_DLL" "$game/"
cp -r "$BUILD/fonts" "$game/"
ZORVEX_BIN=$(program "$game/zorvex.exe" zorvex)
# The capture's file as Windows names it: drive Z: is the root of this machine.
windows_path() { echo "Z:${1//\//\\}"; }
with_capture() { echo "WINEDLLOVERRIDES=mscoree,mshtml=;midimap=n" "ZORVEX_MIDI_CAPTURE=$(windows_path "$1")"; }
calls() { grep -c " $2\$" "$1" 2>/dev/null; }
has_calls() { (($(calls "$1" "$2") >= $3)); }
data_lines() { grep -c ' data ' "$1" 2>/dev/null; }
has_data() { (($(data_lines "$1") >= $2)); }

# The cut song's messages over one and a half passes, as "MICROSECONDS HEX".
python3 "$(dirname "$0")/song_events.py" --cut 2 "$DATA_DIR/zorvex.p01" "$game/zorvex.p01" &&
    python3 "$(dirname "$0")/song_events.py" "$game/zorvex.p01" 2 >"$E2E_TMP/song.txt" ||
    fail "the song cannot be decoded"
pass=$(tail -n 1 "$E2E_TMP/song.txt" | cut -d' ' -f1)
awk -v end=$((pass / 4 * 3)) '$1 <= end' "$E2E_TMP/song.txt" >"$E2E_TMP/expected.txt"
expected=$(wc -l <"$E2E_TMP/expected.txt")

start_desktop
capture=$E2E_TMP/capture.txt
# shellcheck disable=SC2046 # the two settings are words of their own
start_game "$game" $(with_capture "$capture")
wait_for_window
wait_until 120 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
echo "waiting for $expected messages, $((pass / 4 * 3 / 1000000)) s of the song"
wait_until 400 has_data "$capture" "$expected" || fail "only $(data_lines "$capture") of $expected messages arrived"
awk '$2 == "data" { print $1, $3 }' "$capture" | head -n "$expected" >"$E2E_TMP/captured.txt"
paste -d' ' "$E2E_TMP/expected.txt" "$E2E_TMP/captured.txt" | awk '
    NR == 1 { song = $1; heard = $3 }
    $2 != $4 && !wrong { wrong = NR ": " $2 " expected, " $4 " heard" }
    {
        error = ($3 - heard) - ($1 - song); if (error < 0) error = -error
        if (error > worst) { worst = error; at = NR }
        sum += error; late += error > 10000
    }
    END {
        printf "%d messages in order, byte for byte; timing error mean %.2f ms, worst %.2f ms (message %d), %d beyond 10 ms\n", NR, sum / NR / 1000, worst / 1000, at, late
        if (wrong) { print "message " wrong; exit 1 }
        if (late * 500 > NR || worst > 50000) { print "the messages drift off their times"; exit 1 }
    }' || fail "the stream did not play the song as the data file holds it"

# M off and on, a game started and left, and quitting.
press_for m has_calls "$capture" close 1 || fail "M did not close the stream"
press_for m has_calls "$capture" open 2 || fail "M did not open the stream again"
press_for 1 has_calls "$capture" close 2 || fail "a game started with the music on"
press Right
sleep 1
press Escape y
wait_until 60 has_calls "$capture" open 3 || { press y && wait_until 60 has_calls "$capture" open 3; } ||
    fail "the music did not start again after the game"
wait_until 60 menu_shows || fail "Esc and Y did not return to the menu"
quit_game
# Wine resets the device again as it closes the stream: a reset told once.
order=$(awk '$2 == "open" || $2 == "reset" || $2 == "close" { print $2 }' "$capture" | uniq | paste -sd' ')
[[ $order == "open reset close open reset close open reset close" ]] || fail "the stream was opened and closed out of order: $order"
# Every opening prepares every buffer before the first message, and nothing
# plays on a closed stream.
awk '
    $2 == "open" { open = 1; prepared = 0; playing = 0 }
    $2 == "prepare" { if (playing) bad = "a buffer prepared after playing began"; ++prepared }
    $2 == "data" && !playing { if (!open) bad = "a message on a closed stream"; playing = 1; counts[prepared] = 1 }
    $2 == "close" { open = 0 }
    END { n = 0; for (c in counts) ++n; if (n != 1) bad = "openings prepared different numbers of buffers"; if (bad) { print bad; exit 1 } }
' "$capture" || fail "the stream's calls are out of order"
echo "M, a game and quitting: $order"

# No sound device for the effects: the music plays all the same.
cp "$DATA_DIR/zorvex.p01" "$game/"
alone=$E2E_TMP/alone.txt
# shellcheck disable=SC2046
start_game "$game" SDL_AUDIODRIVER=none $(with_capture "$alone")
wait_for_window
wait_until 120 menu_shows || fail "no menu without a sound device"
grep -q "no sound" "$E2E_TMP/zorvex.err" || fail "SDL's audio opened after all: $(cat "$E2E_TMP/zorvex.err")"
wait_until 60 has_data "$alone" 100 || fail "no music without a sound device: $(data_lines "$alone") messages"
python3 "$(dirname "$0")/song_events.py" "$DATA_DIR/zorvex.p01" | head -n 100 | cut -d' ' -f2 >"$E2E_TMP/whole.txt"
awk '$2 == "data" { print $3 }' "$alone" | head -n 100 | cmp -s - "$E2E_TMP/whole.txt" ||
    fail "without a sound device the song does not begin as the data file holds it"
quit_game
echo "without a sound device the song plays: $(data_lines "$alone") messages, the first 100 as the file holds them"

# No MIDI mapper at all: the game plays on, silent.
start_game "$game" "WINEDLLOVERRIDES=mscoree,mshtml=;midimap="
wait_for_window
wait_until 120 menu_shows || fail "no menu without a MIDI mapper"
press m
sleep 2
wait_until 60 menu_shows || fail "M without a MIDI mapper left the menu"
quit_game
echo "without a MIDI mapper the game plays on without music"
