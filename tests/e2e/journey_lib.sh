# What the journey tests read off the game's page; source it after lib.sh.
command -v tesseract >/dev/null || fail "tesseract is needed to read the screen"

# Parts of the 640 x 480 page.
MENU=(195 205 300 170)          # the menu's panel of choices
INTERIOR=(32 30 576 396)        # the board inside its frame
ARROW=F7BF10                    # the arrow's yellow

# "COUNT RRGGBB" for every colour of the 12 x 12 sprite-sheet cell in column $1
# of the data files, the commonest first: the expected looks follow the data.
sheet_cell_colours() {
    convert "$DATA_DIR/zorvex.p20" -crop "12x12+$((12 * $1))+0" +repage -format %c histogram:info:- |
        awk '{ sub(":", "", $1); sub("#", "", $3); print $1, toupper($3) }' | sort -rn
}

# The ball's N commonest shades that neither the arrow nor a bug shares (not
# their outlines), as "#RRGGBB|#RRGGBB..." and how many pixels of them one ball shows.
ball_shades() {
    local others
    others=$(for column in 3 9 10 11; do sheet_cell_colours $column; done | cut -d' ' -f2 | sort -u | paste -sd'|')
    sheet_cell_colours 0 | grep -Ev " (000000|$others)$" | head -"$1" |
        awk '{ colours = colours (colours ? "|" : "") "#" $2; n += $1 } END { print colours, n }'
}

menu_shows() { shows_at "${MENU[@]}" "New Game"; }
screen_shows() { shows_at 0 0 640 480 "$1"; }
board_digest() { capture_game >/dev/null && region_digest "${INTERIOR[@]}"; }
board_moves() { local before; before=$(board_digest) && sleep 0.5 && [[ $(board_digest) != "$before" ]]; }
board_still() { local before; before=$(board_digest) && sleep 1 && [[ $(board_digest) == "$before" ]]; }

# A play directory holding the data files, as $PLAY.
make_play_directory() {
    PLAY="$E2E_TMP/play"
    make_play_dir "$PLAY"
}

# Esc and Y leave a game for the menu.
leave_game() {
    press Escape y
    wait_until 30 menu_shows || fail "Esc and Y did not return to the menu"
}

# F3 opens Top Ten (of no file: every place empty) and OK returns to the menu.
see_top_ten() {
    press F3
    wait_until 30 screen_shows "empty" || fail "F3 did not open Top Ten: $(game_text 0 0 640 480)"
    press Return
    wait_until 30 menu_shows || fail "the menu did not come back after Top Ten"
}

# 5 and Yes (the quit question's default button) end the program with status 0.
quit_from_menu() {
    press 5
    wait_until 30 screen_shows "Quit" || fail "5 did not ask whether to quit"
    press Return
    wait_for_exit 30 || fail "Yes did not end the program"
    [[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS after Yes"
}

# Another window takes the focus from the game, which then stands still; the
# game's window gets it back, and play goes on by itself.
focused_elsewhere() { [[ $(xdotool getwindowfocus) != "$GAME_WINDOW" ]]; }
switch_away_and_back() {
    xmessage -geometry 200x60+1000+900 "elsewhere" 2>/dev/null &
    E2E_PIDS+=("$!")
    wait_until 30 focused_elsewhere || xdotool search --name '^xmessage$' windowactivate --sync >/dev/null 2>&1
    wait_until 30 focused_elsewhere || fail "the other window did not take the focus"
    wait_until 30 board_still || fail "the game ran on without the focus"
    xdotool windowactivate --sync "$GAME_WINDOW"
    wait_until 30 board_moves || fail "play did not go on when the focus came back"
}
