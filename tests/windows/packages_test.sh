#!/usr/bin/env bash
# What a Windows player downloads, under Wine in a fresh prefix of its own:
# the zip holds the game, zorvex-replay.exe, the fonts and every licence, its
# programs carry a manifest (UTF-8, per-monitor DPI awareness), a copyright
# and no symbols; the zip's game runs from its unzipped folder and reads
# Zorvex.ten there; zorvex-replay.exe prints what the Linux one prints, byte
# for byte; the installer, run silently, puts the game under Program Files
# with a Start menu shortcut and an entry in Apps & features, the installed
# game plays in %LOCALAPPDATA%\Zorvex (the table shown is the one there) and
# reads its data where it is installed, copying nothing; after a score is
# saved there, the silent uninstaller leaves nothing but the player's
# Zorvex.ten.
#   packages_test.sh WINE_RUN ZIP SETUP SCORE_SAVER [LINUX_ZORVEX_REPLAY REPLAY_SCRIPT]
set -u
WINE_RUN=$1
ZIP=$2
SETUP=$3
SAVER=$4
LINUX_REPLAY=${5:-}
REPLAY_SCRIPT=${6:-}
DATA_DIR=unused
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/journey_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
[[ -f "$ZIP" && -f "$SETUP" ]] || fail "no packages: scripts/windows makes $ZIP and $SETUP"
export WINEPREFIX="$E2E_TMP/wine"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvex'
drive_c="$WINEPREFIX/drive_c"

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
for file in zorvex.exe zorvex-replay.exe SDL2.dll README.txt fonts/LiberationSans-Regular.ttf \
    fonts/LiberationSans-Bold.ttf licences/Zorvex.txt licences/SDL2.txt; do
    [[ -f "$folder/$file" ]] || fail "the zip lacks $file"
done
grep -q "MIT License" "$folder/licences/Zorvex.txt" || fail "licences/Zorvex.txt is not the game's licence"
for program in zorvex.exe zorvex-replay.exe; do
    manifest=$(strings "$folder/$program" | tr -d '\n' | grep -o '<assembly.*</assembly>')
    for setting in '>UTF-8</activeCodePage>' '>PerMonitorV2</dpiAwareness>' 'supportedOS Id="{8e0f7a12'; do
        [[ $manifest == *"$setting"* ]] || fail "$program's manifest lacks $setting: ${manifest:-none}"
    done
    strings -el "$folder/$program" | grep -q '^Copyright (c) 2026 the Zorvex developers$' || fail "$program names no copyright"
    x86_64-w64-mingw32-objdump -h "$folder/$program" | grep -q '\.debug' && fail "$program keeps its debug information"
done
echo "the zip holds the game, zorvex-replay.exe and the licences; both programs carry their manifest"
write_table "$folder/Zorvex.ten"
ZORVEX_BIN=$(program "$folder/zorvex.exe" zip-game) start_game "$folder"
play_and_quit zip
[[ $(stat -c %s "$folder/Zorvex.ten" 2>/dev/null) == 400 ]] || fail "the zip's game kept no Zorvex.ten in its folder"
echo "the zip's game plays in its folder"

if [[ -n "$LINUX_REPLAY" ]]; then
    bash "$WINE_RUN" "$folder/zorvex-replay.exe" --data "$folder" "$REPLAY_SCRIPT" >"$E2E_TMP/windows.out" 2>"$E2E_TMP/windows.err" ||
        fail "zorvex-replay.exe failed: $(cat "$E2E_TMP/windows.err")"
    "$LINUX_REPLAY" --data "$folder" "$REPLAY_SCRIPT" >"$E2E_TMP/linux.out" || fail "the Linux zorvex-replay failed"
    cmp "$E2E_TMP/windows.out" "$E2E_TMP/linux.out" || fail "zorvex-replay.exe prints other bytes than Linux's: $(od -c "$E2E_TMP/windows.out" | head -3)"
    echo "zorvex-replay.exe prints the bytes the Linux one prints ($(wc -l <"$E2E_TMP/linux.out") lines)"
fi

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
[[ -z $(ls "$play" | grep -v '^Zorvex\.ten') ]] || fail "the launcher copied files into the play directory: $(ls "$play")"
echo "the installed game plays in %LOCALAPPDATA%\\Zorvex and reads its data where it is installed"

# A score saved as the game saves one leaves its lock file beside the table.
(cd "$play" && bash "$WINE_RUN" "$SAVER" Saver 777) >/dev/null 2>&1 || fail "no score saved in the play directory"

wine_quietly "$installed/uninstall.exe" /S
finished
wait_until 60 test ! -e "$installed" || fail "the uninstaller left $(ls -R "$installed")"
[[ ! -e "$shortcut" ]] || fail "the uninstaller left the shortcut"
registered && fail "the uninstaller left the entry in Apps & features"
[[ $(ls -A "$play") == Zorvex.ten ]] || fail "the uninstaller left more than the high scores: $(ls -A "$play")"
echo "uninstalled: only Zorvex.ten is left"
