#!/usr/bin/env bash
# What a Windows player downloads, under Wine in a fresh prefix of its own:
# the zip's game runs from its unzipped folder and reads Zorvex.ten there; the
# installer, run silently, puts the game under Program Files with a Start
# menu shortcut and an entry in Apps & features, the installed game plays in
# %LOCALAPPDATA%\Zorvex (the table shown is the one there), and the silent
# uninstaller leaves nothing but the player's high scores.
#   packages_test.sh WINE_RUN ZIP SETUP
set -u
WINE_RUN=$1
ZIP=$2
SETUP=$3
DATA_DIR=unused
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/journey_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
[[ -f "$ZIP" && -f "$SETUP" ]] || fail "no packages: scripts/windows makes $ZIP and $SETUP"
export WINEPREFIX="$E2E_TMP/wine"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvex'
drive_c="$WINEPREFIX/drive_c"

# A program of the prefix, as start_game runs the game.
program() {
    printf '#!/bin/sh\nexec bash %q %q "$@"\n' "$WINE_RUN" "$1" >"$E2E_TMP/$2"
    chmod +x "$E2E_TMP/$2"
    echo "$E2E_TMP/$2"
}
wine_quietly() { bash "$WINE_RUN" "$@" >/dev/null 2>&1; }
registered() { wine_quietly reg query "$UNINSTALL_KEY"; }
finished() { WINEPREFIX=$WINEPREFIX wineserver -w; }

# The game shows the table of its play directory (a game leaving without a
# new score writes none) and quits.
play_and_quit() {
    wait_for_window
    wait_until 120 menu_shows || fail "$1: no menu: $(game_text "${MENU[@]}")"
    top_ten_shows Windmill
    quit_game
}

start_desktop

# The zip.
unzip -q "$ZIP" -d "$E2E_TMP/unzipped"
folder=$(echo "$E2E_TMP"/unzipped/zorvex-*-win64)
[[ -f "$folder/zorvex.exe" && -f "$folder/README.txt" && -f "$folder/licences/SDL2.txt" ]] || fail "the zip lacks the game, its README or licences"
write_table "$folder/Zorvex.ten"
ZORVEX_BIN=$(program "$folder/zorvex.exe" zip-game) start_game "$folder"
play_and_quit zip
[[ $(stat -c %s "$folder/Zorvex.ten" 2>/dev/null) == 400 ]] || fail "the zip's game kept no Zorvex.ten in its folder"
echo "the zip's game plays in its folder"

# The installer.
wine_quietly "$SETUP" /S
finished
installed="$drive_c/Program Files/Zorvex"
[[ -f "$installed/zorvex.exe" && -f "$installed/zorvex-launcher.exe" && -f "$installed/uninstall.exe" ]] ||
    fail "nothing installed under Program Files: $(ls "$drive_c/Program Files" 2>&1)"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zorvex.lnk"
[[ -f "$shortcut" ]] || fail "no Start menu shortcut"
registered || fail "no entry in Apps & features"
echo "installed: $(du -sh "$installed" | cut -f1) under Program Files, a shortcut, an uninstall entry"

mkdir -p "$E2E_TMP/elsewhere"
play=$(echo "$drive_c"/users/*/AppData/Local)/Zorvex
mkdir -p "$play"
write_table "$play/Zorvex.ten"
ZORVEX_BIN=$(program "$installed/zorvex-launcher.exe" launcher) start_game "$E2E_TMP/elsewhere"
play_and_quit installed
[[ $(stat -c %s "$play/Zorvex.ten" 2>/dev/null) == 400 ]] || fail "the installed game kept no Zorvex.ten in %LOCALAPPDATA%\\Zorvex"
[[ -z $(ls "$E2E_TMP/elsewhere") ]] || fail "the installed game wrote where it was started: $(ls "$E2E_TMP/elsewhere")"
echo "the installed game plays in %LOCALAPPDATA%\\Zorvex"

wine_quietly "$installed/uninstall.exe" /S
finished
wait_until 60 test ! -e "$installed" || fail "the uninstaller left $(ls -R "$installed")"
[[ ! -e "$shortcut" ]] || fail "the uninstaller left the shortcut"
registered && fail "the uninstaller left the entry in Apps & features"
[[ $(ls "$play") == Zorvex.ten ]] || fail "the uninstaller left more than the high scores: $(ls "$play")"
echo "uninstalled: only the high scores are left"
