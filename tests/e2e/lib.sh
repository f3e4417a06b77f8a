# Shared helpers for the tests that drive the real game window under Xvfb.
# Source it from a test script; it cleans up every process it starts.
#
#   start_desktop [WxH]           Xvfb (1280x1024 unless given) with openbox; sets DISPLAY
#   make_play_dir DIR             a play directory holding copies of the data files of $DATA_DIR
#   start_game DIR [ENV...] [-- ARG...]
#                                 runs zorvex in DIR with those arguments, stderr to
#                                 $E2E_TMP/zorvex.err; sets GAME_PID
#   wait_for_window               waits until the game window is mapped; sets GAME_WINDOW
#   press KEY...                  xdotool key names, e.g. 1 Escape Right
#   hold KEY SECONDS              holds a key down for a while
#   screenshot FILE               the whole screen as PNG
#   wait_until TIMEOUT CMD...     polls CMD until it succeeds or TIMEOUT seconds pass
#   wait_for_exit TIMEOUT         waits for the game to end; sets GAME_STATUS
#   fail MESSAGE                  prints and exits 1
#
# With SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE=$RECORDING (16-bit stereo, 44100 Hz):
#   recorded_seconds, has_recorded SECONDS
#   last_second_level             RMS level (0..1) of the last second recorded
#   last_seconds_peak SECONDS     peak level (0..1) of the last seconds recorded
#   audible, silent               the last second holds sound, or none
#
# The game's 640 x 480 page as its window shows it (full screen or not):
#   capture_game                  reads it off the screen into $E2E_TMP/game.png
#   game_text X Y W H             the text OCR reads in that part of the page
#   shows_at X Y W H TEXT         that part of the page shows TEXT
#   status_shows TEXT             the status line under the board shows TEXT
#   colour_count X Y W H RRGGBB   how many pixels there have exactly this colour
#   region_digest X Y W H         a checksum of that part, to see whether it changes
#   colour_box X Y W H RRGGBB     where that colour is there: the box around it as W H X Y, page coordinates
#   keep_game NAME                keeps the last capture as $E2E_TMP/NAME.png
#   differing_pixels A B X Y W H  how many pixels differ there between two kept captures
set -u
# tesseract reads a screen with as many threads as there are cores: with many
# tests at once that starves the games being read, so each reads with one.
export OMP_THREAD_LIMIT=1

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zorvex-e2e.XXXXXX")
E2E_PIDS=()
GAME_PID=
GAME_STATUS=

e2e_cleanup() {
    local pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    [[ -n "${E2E_KEEP:-}" ]] || rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s "$E2E_TMP/zorvex.err" ]] && { echo "--- zorvex stderr:" >&2; cat "$E2E_TMP/zorvex.err" >&2; }
    exit 1
}

wait_until() {
    local timeout=$1
    shift
    local deadline=$((SECONDS + timeout))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

start_desktop() {
    local attempt
    for attempt in 1 2 3; do
        try_desktop "${1:-1280x1024}" && return 0
        echo "desktop attempt $attempt failed: $(tail -n 1 "$E2E_TMP/xvfb.log" "$E2E_TMP/openbox.log" 2>&1)" >&2
    done
    fail "no desktop came up: $(cat "$E2E_TMP/xvfb.log" "$E2E_TMP/openbox.log" 2>&1)"
}

# Xvfb picks a free display itself, so tests running side by side never meet.
# Two servers starting at the same moment can still both take one display, so
# a server picks its display under a lock every test on the machine shares,
# held only until the server has written the display it took (the server itself
# never holds it); a desktop that does not come up is torn down for another
# attempt.
try_desktop() {
    local size=$1 xvfb wm written=1 up=1
    exec {lock_fd}>"${TMPDIR:-/tmp}/zorvex-e2e-xvfb.lock"
    flock -w 120 "$lock_fd"
    : >"$E2E_TMP/display"
    exec {display_fd}>"$E2E_TMP/display"
    # -noreset: without it the server resets whenever its last client leaves,
    # and a client connecting during that reset is turned away.
    Xvfb -displayfd "$display_fd" -noreset -screen 0 "${size}x24" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 {lock_fd}>&- &
    xvfb=$!
    E2E_PIDS+=("$xvfb")
    exec {display_fd}>&-
    wait_until 30 display_number_written && written=0
    exec {lock_fd}>&-
    if ((written == 0)); then
        export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
        wait_until 30 xdpyinfo && kill -0 "$xvfb" 2>/dev/null && up=0
    fi
    if ((up == 0)); then
        openbox >"$E2E_TMP/openbox.log" 2>&1 &
        wm=$!
        E2E_PIDS+=("$wm")
        local deadline=$((SECONDS + 30))
        while kill -0 "$wm" 2>/dev/null && ((SECONDS < deadline)); do
            window_manager_running && return 0
            sleep 0.1
        done
        kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    fi
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    return 1
}

# Xvfb ends the display number with a newline once it listens.
display_number_written() { (($(wc -l <"$E2E_TMP/display") >= 1)); }

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

make_play_dir() {
    mkdir -p "$1"
    cp "$DATA_DIR"/zorvex.p* "$1/" 2>/dev/null
    [[ -f "$1/zorvex.p01" && -f "$1/zorvex.p20" ]] || fail "no data files in $DATA_DIR"
}

start_game() {
    local dir=$1 settings=()
    shift
    while (($# > 0)) && [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    (($# > 0)) && shift
    (cd "$dir" && exec env SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" XDG_CONFIG_HOME="$E2E_TMP/settings" \
        "${settings[@]}" "$ZORVEX_BIN" "$@") \
        2>"$E2E_TMP/zorvex.err" &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

find_game_window() {
    GAME_WINDOW=$(xdotool search --onlyvisible --name '^Zorvex$' 2>/dev/null | head -n 1)
    [[ -n "$GAME_WINDOW" ]] && xdotool getwindowgeometry "$GAME_WINDOW" >/dev/null 2>&1
}

wait_for_window() {
    wait_until 60 find_game_window || fail "the game window did not appear"
    sleep 0.5   # the window manager may still be placing it
    wait_until 10 find_game_window || fail "the game window went away"
}

press() {
    local key
    for key in "$@"; do
        xdotool key --delay 60 "$key"
        sleep 0.15
    done
}

hold() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

screenshot() { import -window root "$1"; }

wait_for_exit() {
    local timeout=$1
    local deadline=$((SECONDS + timeout))
    while kill -0 "$GAME_PID" 2>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    wait "$GAME_PID"
    GAME_STATUS=$?
}

RECORDING="$E2E_TMP/recording.raw"
recorded_seconds() { echo $(($(stat -c %s "$RECORDING" 2>/dev/null || echo 0) / 176400)); }
has_recorded() { (($(recorded_seconds) >= $1)); }
recorded_stat() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$RECORDING" -n trim "-$1" stat 2>&1 | awk -v key="$2" '$0 ~ key { print $3 }'
}
last_second_level() { recorded_stat 1.0 'RMS +amplitude'; }
last_seconds_peak() { recorded_stat "$1" 'Maximum +amplitude'; }
audible() { has_recorded 1 && awk -v level="$(last_second_level)" 'BEGIN { exit !(level > 0.005) }'; }
silent() { has_recorded 1 && awk -v level="$(last_second_level)" 'BEGIN { exit !(level < 0.0005) }'; }

capture_game() {
    import -window root "$E2E_TMP/screen.png" 2>/dev/null || return 1
    local info x y w h scale
    info=$(xwininfo -id "$GAME_WINDOW" 2>/dev/null) || return 1
    x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    w=$(awk '/Width:/ { print $2 }' <<<"$info")
    h=$(awk '/Height:/ { print $2 }' <<<"$info")
    # The page is scaled by a whole number and centred in the window.
    scale=$((w / 640 < h / 480 ? w / 640 : h / 480))
    ((scale >= 1)) || return 1
    GAME_SCALE=$scale
    convert "$E2E_TMP/screen.png" -crop "$((640 * scale))x$((480 * scale))+$((x + (w - 640 * scale) / 2))+$((y + (h - 480 * scale) / 2))" \
        +repage "$E2E_TMP/game-screen.png" || return 1
    convert "$E2E_TMP/game-screen.png" -sample '640x480!' "$E2E_TMP/game.png"
}

game_text() {
    local s=$GAME_SCALE
    convert "$E2E_TMP/game-screen.png" -crop "$(($3 * s))x$(($4 * s))+$(($1 * s))+$(($2 * s))" +repage \
        -colorspace Gray "$E2E_TMP/text.png" 2>/dev/null || return 1
    tesseract "$E2E_TMP/text.png" - 2>/dev/null
}

shows_at() { capture_game && game_text "$1" "$2" "$3" "$4" | grep -qi -- "$5"; }
# The status line under the board (score, life, and the level or the training
# mark) reads cleanly whatever picture the board shows.
STATUS=(20 438 600 42)
status_shows() { shows_at "${STATUS[@]}" "$1"; }

colour_count() {
    convert "$E2E_TMP/game.png" -crop "$3x$4+$1+$2" +repage -format %c histogram:info:- |
        awk -v colour="#$5" 'toupper($0) ~ toupper(colour) { n += $1 } END { print n + 0 }'
}

colour_box() {
    local box
    box=$(convert "$E2E_TMP/game.png" -crop "$3x$4+$1+$2" +repage -fill black +opaque "#$5" -fill white -opaque "#$5" \
        -format '%@' info: 2>/dev/null) || return 1
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    ((BASH_REMATCH[1] > 0 && BASH_REMATCH[1] < $3)) || return 1   # none: an empty box or the whole part
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $((BASH_REMATCH[3] + $1)) $((BASH_REMATCH[4] + $2))"
}

region_digest() { convert "$E2E_TMP/game.png" -crop "$3x$4+$1+$2" +repage rgb:- | md5sum | cut -d' ' -f1; }

keep_game() { cp "$E2E_TMP/game.png" "$E2E_TMP/$1.png"; }

differing_pixels() {
    local region="$5x$6+$3+$4"
    convert "$E2E_TMP/$1.png" -crop "$region" +repage "$E2E_TMP/part-a.png" &&
        convert "$E2E_TMP/$2.png" -crop "$region" +repage "$E2E_TMP/part-b.png" &&
        compare -metric AE "$E2E_TMP/part-a.png" "$E2E_TMP/part-b.png" null: 2>&1
}
