#!/usr/bin/env bash
# The game where many players keep it, in a folder whose name holds spaces,
# accented Latin letters and CJK characters, under Wine in a prefix of its own,
# in three parts to run side by side:
#   dialogs    the zip unpacked there starts, and Help, About, Top Ten, Training
#              Options and the quit question open, draw their text and close;
#              without its fonts the game ends at once with a one-line message
#              and status 1
#   campaign   a campaign played there to a high score, its name typed with
#              accented letters, is in Top Ten after a restart beside the
#              accented name the table held
#   installed  the installer given such a folder with /D= installs there, and
#              the installed game's dialogs draw
# With E2E_KEEP set, the screens of the dialogs stay in the test's folder.
#   foreign_folder_test.sh WINE_RUN ZIP SETUP PART
set -u
WINE_RUN=$1
ZIP=$2
SETUP=$3
PART=$4
DATA_DIR=unused
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/journey_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
[[ -f "$ZIP" && -f "$SETUP" ]] || fail "no packages: scripts/windows makes $ZIP and $SETUP"
[[ $PART =~ ^(dialogs|campaign|installed)$ ]] || fail "no part '$PART': dialogs, campaign or installed"
drive_c="$WINEPREFIX/drive_c"
keep() { capture_game && keep_game "$1"; }

start_desktop
wine_quietly cmd /c exit   # the prefix, with its user's folder
user_folder=$(echo "$drive_c"/users/*/AppData/..)
user_folder=$(cd "$user_folder" && pwd)
foreign="$user_folder/Jeux vidéo 游戏"
mkdir -p "$foreign"

# The zip unpacked there, beside a table whose first name has accented
# letters (Windows-1252 bytes in the file): "Zoë Ñandú", 123456 points.
unpack() {
    unzip -q "$ZIP" -d "$foreign"
    game="$foreign/zorvex"
    mv "$foreign"/zorvex-*-win64 "$game"
    {
        printf 'Zo\xeb \xd1and\xfa'
        head -c 23 /dev/zero
        byte $((123456 / 62500)) && byte $((123456 % 62500 / 250)) && byte $((123456 % 250))
        head -c 5 /dev/zero
        head -c 360 /dev/zero
    } >"$game/Zorvex.ten"
    ZORVEX_BIN=$(program "$game/zorvex.exe" zip-game)
}

# Every dialog of the menu opens, draws its text and closes; without its
# fonts the game says so in one line and ends with status 1.
dialogs() {
    unpack
    start_game "$game"
    wait_for_window
    wait_until 120 menu_shows || fail "no menu in $game: $(game_text "${MENU[@]}")"
    press_for F3 screen_shows "Nand" || fail "F3 did not open Top Ten: $(game_text 0 0 640 480)"
    keep top-ten
    press_for Return menu_shows || fail "OK did not close Top Ten"
    press_for F4 screen_shows "BRIEF DESCRIPTION" || fail "F4 did not open Help: $(game_text 0 0 640 480)"
    keep help
    press_for Escape screen_shows "1999 year" || fail "Esc in Help did not open About: $(game_text 0 0 640 480)"
    keep about
    press Return
    wait_until 60 screen_shows "BRIEF DESCRIPTION" || fail "OK did not close About"
    press_for Return menu_shows || fail "OK did not close Help"
    press_for 2 screen_shows "Number of Balls" || fail "2 did not open Training Options: $(game_text 0 0 640 480)"
    keep training-options
    press_for Escape menu_shows || fail "Cancel did not close Training Options"
    press_for 5 screen_shows "Quit" || fail "5 did not ask whether to quit"
    keep quit
    press n
    wait_until 60 menu_shows || fail "No did not close the quit question"
    quit_game
    echo "in $game: Top Ten, Help, About, Training Options and the quit question open, draw and close"

    mv "$game/fonts" "$game/fonts.away"
    (cd "$game" && bash "$WINE_RUN" "$game/zorvex.exe") >/dev/null 2>"$E2E_TMP/nofont.err"
    status=$?
    mv "$game/fonts.away" "$game/fonts"
    message=$(grep '^zorvex: ' "$E2E_TMP/nofont.err")
    [[ $status == 1 && $(wc -l <<<"$message") == 1 && $message == *"dialog font"*LiberationSans*"cannot be opened"* ]] ||
        fail "without fonts: status $status, $(cat "$E2E_TMP/nofont.err")"
    echo "without fonts: $message"
}

# A campaign played to a high score there: a small pocket off the top frame
# is claimed for a score; then, until the game is over, the arrow lays a trail
# from the top frame halfway down into the open, a few cells towards the middle
# from where it stood, and waits at its end for a ball to cut it and send it
# back; a trail cut short is laid on further, and an arrow left on the bottom
# frame by a claim lays its trail upwards. A ball's path may keep clear of a
# trail for good, and a claim may leave the arrow on claimed ground, so an arrow
# that has stood unhit for a while steps a short way on. The name typed with
# accented letters is saved in the table's Windows-1252 bytes and shows in Top
# Ten after a restart.
campaign() {
    unpack
    name_entry() { screen_shows "enter your name"; }
    arrow_at() { capture_game >/dev/null && colour_box 20 18 600 420 "$ARROW" | cut -d' ' -f3,4; }
    arrow_below() { local x y; read -r x y < <(arrow_at) && ((y >= $1)); }
    arrow_above() { local x y; read -r x y < <(arrow_at) && ((y <= $1)); }
    # Holds KEY down until CONDITION holds, or for TENTHS tenths of a second at
    # most, so that a slow read of the screen cannot carry the arrow across.
    stake() {
        local key=$1 end=$(($(date +%s%N) / 100000000 + $2))
        shift 2
        xdotool keydown "$key"
        until "$@" || (($(date +%s%N) / 100000000 >= end)); do sleep 0.1; done
        xdotool keyup "$key"
    }
    towards_middle() { if (($1 < 320)); then echo Right; else echo Left; fi; }
    start_game "$game"
    wait_for_window
    wait_until 120 menu_shows || fail "no menu for the campaign"
    start=$SECONDS
    local x y last= still_since=$SECONDS
    until name_entry; do
        ((SECONDS - start < 900)) || fail "no high score in 15 minutes: $(game_text "${STATUS[@]}")"
        if menu_shows; then   # a game over with no score, or the first start
            press_for 1 status_shows "LIFE" || fail "1 started no game: $(game_text "${STATUS[@]}")"
            read -r x y < <(arrow_at) || fail "no arrow on the top frame"
            hold Down 0.7
            hold "$(towards_middle "$x")" 0.5
            hold Up 1.5
            hold "$(towards_middle "$x")" 0.5
        fi
        read -r x y < <(arrow_at) || continue
        [[ "$x $y" == "$last" ]] || { last="$x $y" && still_since=$SECONDS; }
        if ((y < 198)); then   # on the top frame, or at the end of a short trail
            ((y < 30)) && hold "$(towards_middle "$x")" 0.3
            stake Down $(((306 - y) / 12)) arrow_below 234
            still_since=$SECONDS
        elif ((y >= 414)); then   # on the bottom frame after a claim
            hold "$(towards_middle "$x")" 0.3
            stake Up $(((y - 138) / 12)) arrow_above 210
            still_since=$SECONDS
        elif ((SECONDS - still_since > 8)); then
            hold "$(shuf -n 1 -e Up Down Left Right)" 0.5
            still_since=$SECONDS
        fi
        sleep 0.5
    done
    echo "game over on a high score after $((SECONDS - start)) s"
    xdotool type --delay 120 "Zoë Nandú"   # xdotool types no capital Ñ
    wait_until 30 screen_shows "Zo[^r]" || fail "the typed name does not show: $(game_text 0 0 640 480)"
    keep name-entry
    press_for Return menu_shows || fail "OK did not close the name entry"
    quit_game
    grep -qa $'Zo\xeb Nand\xfa' "$game/Zorvex.ten" || fail "the typed name is not in the table: $(od -c "$game/Zorvex.ten" | head -3)"
    ZORVEX_BIN=$(program "$game/zorvex.exe" zip-game)
    start_game "$game"
    wait_for_window
    wait_until 120 menu_shows || fail "no menu after the high score"
    two_names() { capture_game && (($(game_text 0 0 640 480 | grep -c "Nand") >= 2)); }
    press_for F3 two_names || fail "Top Ten does not show both names: $(game_text 0 0 640 480)"
    keep top-ten-after
    press_for Return menu_shows || fail "OK did not close Top Ten"
    quit_game
    [[ $(head -c 9 "$game/Zorvex.ten") == $'Zo\xeb \xd1and\xfa' ]] || fail "the table's first name changed"
    echo "the high score of Zoë Nandú shows in Top Ten after a restart"
}

# The installer and the uninstaller.
installed() {
    # The installer, given such a folder.
    folder="$foreign/Zorvex installé"
    windows_folder='C:\users\'$(basename "$user_folder")'\Jeux vidéo 游戏\Zorvex installé'
    # /D= takes the rest of the command line unquoted, as a command prompt passes it.
    cp "$SETUP" "$E2E_TMP/setup.exe"
    (cd "$E2E_TMP" && wine_quietly cmd /c "setup.exe /S /D=$windows_folder")
    WINEPREFIX=$WINEPREFIX wineserver -w
    [[ -f "$folder/zorvex.exe" && -f "$folder/fonts/LiberationSans-Regular.ttf" ]] ||
        fail "the installer put nothing in $folder: $(ls "$foreign")"
    ZORVEX_BIN=$(program "$folder/zorvex-launcher.exe" launcher)
    start_game "$E2E_TMP"
    wait_for_window
    wait_until 120 menu_shows || fail "the installed game shows no menu"
    press_for F4 screen_shows "BRIEF DESCRIPTION" || fail "the installed game's Help did not open"
    keep installed-help
    press_for Return menu_shows || fail "OK did not close the installed game's Help"
    quit_game
    wine_quietly "$folder/uninstall.exe" /S
    WINEPREFIX=$WINEPREFIX wineserver -w
    wait_until 60 test ! -e "$folder" || fail "the uninstaller left $(ls "$folder")"
    echo "installed with /D= into $windows_folder: the dialogs draw there"
}

"$PART"
