#!/usr/bin/env bash
# `cmake --install` of the build tree into a fresh prefix puts every file in
# its standard place, and the installed launcher plays in the player's play
# directory: the data read where it was installed, the high scores written there.
# Arguments: the game, its data directory, and the build tree.
set -u
DATA_DIR=$2
BUILD_DIR=$3
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey_lib.sh"

prefix="$E2E_TMP/prefix"
cmake --install "$BUILD_DIR" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$E2E_TMP/install.log")"

[[ -x "$prefix/bin/zorvex" ]] || fail "no launcher in bin/"
[[ -x "$prefix/libexec/zorvex/zorvex" ]] || fail "no game in libexec/zorvex/"
for n in $(seq -w 1 20); do
    cmp -s "$DATA_DIR/zorvex.p$n" "$prefix/share/zorvex/zorvex.p$n" || fail "share/zorvex/zorvex.p$n is missing or differs"
done
desktop="$prefix/share/applications/zorvex.desktop"
[[ -f "$desktop" ]] || fail "no desktop entry"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
fi
grep -qx 'Exec=zorvex' "$desktop" && grep -qx 'Icon=zorvex' "$desktop" || fail "the desktop entry does not name the launcher and icon"
icon="$prefix/share/icons/hicolor/32x32/apps/zorvex.png"
[[ $(identify -format '%m %w %h %A' "$icon" 2>/dev/null) =~ ^PNG\ 32\ 32\ (True|Blend) ]] ||
    fail "the icon is not a 32 x 32 PNG with transparency: $(identify "$icon" 2>&1)"
# Index 0 around the arrow and the ball is the colour key: transparent.
[[ $(convert "$icon" -format '%[fx:p{0,31}.a]' info:) == 0 ]] || fail "the icon's background is not transparent"

page="$prefix/share/man/man6/zorvex.6"
cmp -s "$page" "$(dirname "$0")/../../install/zorvex.6" || fail "no manual page in share/man/man6/"
if command -v groff >/dev/null; then
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [[ -z "$warnings" ]] || fail "the manual page has roff faults: $warnings"
fi

# With a HOME it cannot write, the launcher says where it plays instead.
[[ $(HOME=/proc/self TMPDIR="$E2E_TMP" "$prefix/bin/zorvex" --version 2>"$E2E_TMP/home.err") =~ ^zorvex\ [0-9] ]] ||
    fail "the launcher does not start with an unwritable HOME: $(cat "$E2E_TMP/home.err")"
grep -q "playing in $E2E_TMP/zorvex-$(id -u)" "$E2E_TMP/home.err" || fail "no line saying where it plays: $(cat "$E2E_TMP/home.err")"
[[ -d "$E2E_TMP/zorvex-$(id -u)" ]] || fail "no play directory where it says it plays"
echo "unwritable HOME: $(cat "$E2E_TMP/home.err")"

# The launcher, started anywhere, plays in the play directory of $HOME, and
# finds the file of an option from where it was started. A link in the play
# directory is never written through.
export HOME="$E2E_TMP/home"
unset XDG_DATA_HOME
play="$HOME/.local/share/zorvex"
mkdir -p "$play" "$E2E_TMP/elsewhere"
printf 'my notes\n' >"$HOME/notes.txt"
ln -s "$HOME/notes.txt" "$play/zorvex.p03"
[[ $("$prefix/bin/zorvex" --version) =~ ^zorvex\ [0-9] ]] || fail "the launcher does not pass its options on"
[[ $(cat "$HOME/notes.txt") == "my notes" ]] || fail "the launcher wrote through a link in the play directory"
rm "$play/zorvex.p03"
ZORVEX_BIN="$prefix/bin/zorvex"
start_desktop
start_game "$E2E_TMP/elsewhere" -- --record game.txt
wait_for_window
compgen -G "$play/zorvex.p*" >/dev/null && fail "the launcher copied data files into $play: they are read in place"
quit_from_menu
[[ -e "$E2E_TMP/elsewhere/Zorvex.ten" ]] && fail "the high scores were written where the launcher was started"
grep -q '^end [0-9]' "$E2E_TMP/elsewhere/game.txt" || fail "the recording was not written where the launcher was started"
[[ -e "$play/game.txt" ]] && fail "the recording was written in the play directory"
# zorvex-replay, run anywhere, replays a recording with the installed data.
[[ $("$prefix/bin/zorvex-replay" --help) == Usage:\ zorvex-replay* ]] || fail "zorvex-replay has no --help"
(cd "$E2E_TMP/elsewhere" && "$prefix/bin/zorvex-replay" game.txt) >"$E2E_TMP/replayed.txt" 2>&1 ||
    fail "the installed zorvex-replay could not replay the recording: $(cat "$E2E_TMP/replayed.txt")"
[[ "# digest $(tail -n 1 "$E2E_TMP/replayed.txt")" == "$(tail -n 1 "$E2E_TMP/elsewhere/game.txt")" ]] ||
    fail "the installed zorvex-replay does not reach the recording's digest"
# The launcher's folders give way to those the settings file names, and
# --save-settings through it keeps only what the player typed.
conf="$E2E_TMP/config/zorvex/zorvex.conf"
mkdir -p "$(dirname "$conf")"
printf 'directory = %s\n' "$E2E_TMP/nowhere" >"$conf"
XDG_CONFIG_HOME="$E2E_TMP/config" env -u DISPLAY "$prefix/bin/zorvex" 2>"$E2E_TMP/launched.err"
status=$?
[[ $status == 2 ]] && grep -q "^zorvex: $conf:1: cannot play in $E2E_TMP/nowhere: " "$E2E_TMP/launched.err" ||
    fail "the settings file's directory did not win over the launcher's: status $status, $(cat "$E2E_TMP/launched.err")"
rm "$conf"
XDG_CONFIG_HOME="$E2E_TMP/config" env -u DISPLAY "$prefix/bin/zorvex" --save-settings --window 2>"$E2E_TMP/launched.err"
grep -q "^zorvex: settings saved to $conf" "$E2E_TMP/launched.err" ||
    fail "--save-settings through the launcher saved nothing: $(cat "$E2E_TMP/launched.err")"
[[ $(grep -v '^#' "$conf") == "window = yes" ]] || fail "the launcher's folders were saved: $(cat "$conf")"
# A relative XDG_DATA_HOME names no folder: the play directory stays in HOME.
mkdir "$E2E_TMP/here"
(cd "$E2E_TMP/here" && XDG_DATA_HOME=relative "$prefix/bin/zorvex" --version >/dev/null) ||
    fail "the launcher does not start with a relative XDG_DATA_HOME"
[[ -e "$E2E_TMP/here/relative" ]] && fail "the launcher made a folder under the current directory"
echo "install test passed"
