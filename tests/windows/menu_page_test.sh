#!/usr/bin/env bash
# The Windows game under Wine shows the same pages as the Linux game, read off
# the screen of each in turn while they play back one script: the menu's
# panel, and the whole page of a level paused at the same frame of play. The
# menu's balls and title move with every frame, which a screenshot cannot be
# tied to, so only the panel over them is compared there. Without a MIDI
# device (Wine has none here) the game plays on without music, its effects
# heard through SDL's disk audio.
#   menu_page_test.sh ZORVEX_WINE DATA_DIR LINUX_ZORVEX
# ZORVEX_WINDOWS_SHOTS=DIR keeps the four pages there.
set -u
WINDOWS_BIN=$1
DATA_DIR=$2
LINUX_BIN=$3
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/journey_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
SCRIPT=$(cd "$(dirname "$0")" && pwd)/menu_page.txt
PANEL=(208 208 278 150)   # inside the menu's frame, clear of the balls

recording_peak() { sox -t raw -r 44100 -e signed -b 16 -c 2 "$RECORDING" -n stat 2>&1 | awk '/Maximum +amplitude/ { print $3 }'; }

# Keeps the menu and the paused level of the game in $ZORVEX_BIN as NAME-menu and NAME-level.
pages_of() {
    local name=$1
    make_play_directory
    SDL_AUDIODRIVER=disk start_game "$PLAY" SDL_DISKAUDIOFILE="$RECORDING" -- --play "$SCRIPT"
    wait_for_window
    wait_until 120 menu_shows || fail "$name: no menu: $(game_text "${MENU[@]}")"
    keep_game "$name-menu"
    wait_until 120 status_shows "LIFE" || fail "$name: the script started no game: $(game_text "${STATUS[@]}")"
    wait_until 60 board_still || fail "$name: the game did not pause"
    capture_game && keep_game "$name-level"
    press Escape
    wait_for_exit 60 || fail "$name: Esc did not stop the playback"
    awk -v peak="$(recording_peak)" 'BEGIN { exit !(peak > 0.02) }' || fail "$name: no effects heard: peak $(recording_peak)"
    rm -rf "$PLAY" "$RECORDING"
}

start_desktop
ZORVEX_BIN=$LINUX_BIN pages_of linux
ZORVEX_BIN=$WINDOWS_BIN pages_of windows

if [[ -n "${ZORVEX_WINDOWS_SHOTS:-}" ]]; then
    mkdir -p "$ZORVEX_WINDOWS_SHOTS"
    cp "$E2E_TMP"/{linux,windows}-{menu,level}.png "$ZORVEX_WINDOWS_SHOTS/"
fi
menu=$(differing_pixels linux-menu windows-menu "${PANEL[@]}")
level=$(differing_pixels linux-level windows-level 0 0 640 480)
echo "pixels differing from Linux: menu panel $menu, paused level $level"
[[ "$menu" == 0 ]] || fail "the menu's panel differs from Linux in $menu pixels"
[[ "$level" == 0 ]] || fail "the paused level differs from Linux in $level pixels"
