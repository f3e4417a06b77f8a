#!/usr/bin/env bash
# The settings file as a player meets it: --save-settings writes only a command
# line that starts the game (else it says why, with status 2, and writes
# nothing), keeps a link to the player's own file a link and writes through no
# other; a message about a line of the file names the file and the line and
# quotes its bytes. The last part runs on a desktop.
set -u
ZORVEX_BIN=$1
DATA_DIR=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey_lib.sh"

make_play_directory
export XDG_CONFIG_HOME="$E2E_TMP/config"
conf="$XDG_CONFIG_HOME/zorvex/zorvex.conf"
mkdir -p "$XDG_CONFIG_HOME/zorvex" "$E2E_TMP/empty"
cd "$E2E_TMP/empty"
# Runs the game with no desktop; its status in $status, stderr in $E2E_TMP/err.txt.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 30 "$ZORVEX_BIN" "$@" >/dev/null 2>"$E2E_TMP/err.txt"
    status=$?
}
told() { grep -qE -- "$1" "$E2E_TMP/err.txt"; }
printf 'music-volume = 30\n' >"$conf"

# arguments | what stderr says
while IFS='|' read -r arguments says; do
    read -ra words <<<"${arguments//PLAY/$PLAY}"
    run --save-settings "${words[@]}"
    [[ $status == 2 ]] && told "$says" && told "^zorvex: .*not saved" ||
        fail "--save-settings $arguments: status $status, stderr: $(cat "$E2E_TMP/err.txt")"
    [[ $(cat "$conf") == "music-volume = 30" ]] || fail "--save-settings $arguments wrote the settings file"
done <<'CASES'
--directory /nonexistent|^zorvex: cannot play in /nonexistent: No such file
--window|picture file zorvex.p02 .* not in .*/empty \(--data DIR names
--data /tmp --directory PLAY|picture file zorvex.p02 .* not in /tmp \(--data DIR
--play missing.txt --directory PLAY|missing.txt
--record a.txt --play b.txt|cannot be used together
CASES

# A command line that starts the game is saved whole, and played with at once.
run --save-settings --window --scale 2 --directory "$PLAY"
told "^zorvex: settings saved to $conf$" || fail "no line saying the settings were saved: $(cat "$E2E_TMP/err.txt")"
told "no desktop" || fail "the game did not go on to start: $(cat "$E2E_TMP/err.txt")"
[[ $(grep -v '^#' "$conf") == $'window = yes\nscale = 2\ndirectory = '"$PLAY" ]] || fail "settings saved as: $(cat "$conf")"

# The file's own lines: each message names the line and quotes what is on it.
printf '\xef\xbb\xbfwindow = yes\n\x1b]0;owned\x07 = 1\nscale = 2\x00\x1b[2J\ndirectory = /nonexistent\n' >"$conf"
run
[[ $status == 2 ]] && told "^zorvex: $conf:2: '\\\\x1b\]0;owned\\\\x07' is not a setting" &&
    told "^zorvex: $conf:3: 'scale' cannot be '2\\\\x00\\\\x1b\[2J'" &&
    told "^zorvex: $conf:4: cannot play in /nonexistent: " || fail "status $status, stderr: $(cat "$E2E_TMP/err.txt")"
told "$conf:1" && fail "the line after the byte-order mark was not taken: $(cat "$E2E_TMP/err.txt")"
LC_ALL=C grep -q $'[\x01-\x08\x1b\x7f]' "$E2E_TMP/err.txt" && fail "a control byte reached the terminal"
# 3 lines; a NUL would have cut the third short.
[[ $(wc -l <"$E2E_TMP/err.txt") == 3 ]] || fail "expected three lines: $(cat "$E2E_TMP/err.txt")"

# A link to a file of the player's own stays a link, written through.
printf 'scale = 1\n' >"$E2E_TMP/dotfiles.conf"
ln -sf "$E2E_TMP/dotfiles.conf" "$conf"
run --save-settings --window --directory "$PLAY"
[[ -L "$conf" ]] || fail "the link to the player's own settings file was replaced"
grep -qx 'window = yes' "$E2E_TMP/dotfiles.conf" || fail "the settings were not written through the link"
# Through no other: a device, or a file of another account's.
others=("/dev/null")
if [[ $(id -u) == 0 ]]; then
    printf 'theirs\n' >"$E2E_TMP/theirs.conf"
    chown nobody "$E2E_TMP/theirs.conf"
    others+=("$E2E_TMP/theirs.conf")
fi
for other in "${others[@]}"; do
    ln -sfn "$other" "$conf"
    run --save-settings --window --directory "$PLAY"
    [[ $status == 2 ]] && told "^zorvex: cannot save the settings to $conf: it is a link to $other, which is not a regular file of yours" ||
        fail "a link to $other: status $status, stderr: $(cat "$E2E_TMP/err.txt")"
    [[ -L "$conf" ]] || fail "the link to $other was replaced"
done
[[ -c /dev/null ]] || fail "/dev/null is no longer a device"
[[ ${#others[@]} == 1 || $(cat "$E2E_TMP/theirs.conf") == theirs ]] || fail "another account's file was written"
rm "$conf"

# On a desktop: a data line whose folder holds no data files is named, and
# --data, never typed, is not; a scale line too large for the desktop is
# reduced with one line naming it.
start_desktop 1280x1024
printf 'data = %s\nwindow = yes\nscale = 3\n' "$E2E_TMP/empty" >"$conf"
start_game "$PLAY" XDG_CONFIG_HOME="$XDG_CONFIG_HOME"
wait_for_exit 60 || fail "the game did not end without its pictures"
grep -q "picture file zorvex.p02 .* not in $E2E_TMP/empty (named in $conf:1)" "$E2E_TMP/zorvex.err" ||
    fail "the data line is not named: $(cat "$E2E_TMP/zorvex.err")"
grep -q -- '--data' "$E2E_TMP/zorvex.err" && fail "the message speaks of --data: $(cat "$E2E_TMP/zorvex.err")"
printf 'window = yes\nscale = 3\n' >"$conf"
start_game "$PLAY" XDG_CONFIG_HOME="$XDG_CONFIG_HOME"
wait_for_window
wait_until 60 menu_shows || fail "no menu: $(game_text "${MENU[@]}")"
reduced="^zorvex: $conf:2: scale 3 does not fit on the desktop with the window's frame; the page is shown at scale 1$"
wait_until 30 grep -q "$reduced" "$E2E_TMP/zorvex.err" || fail "no line naming the scale reduced: $(cat "$E2E_TMP/zorvex.err")"
wmctrl -c Zorvex
wait_for_exit 30 || fail "the game did not end after its window was closed"
echo "settings test passed"
