# Shared helpers for the tests that drive the real game window under Xvfb.
# Source it from a test script; it cleans up every process it starts.
#
#   start_desktop                 Xvfb (1280 x 1024) with openbox; sets DISPLAY
#   start_game DIR [ENV...]       runs zorvex in DIR, stderr to $E2E_TMP/zorvex.err; sets GAME_PID
#   wait_for_window               waits until the game window is mapped; sets GAME_WINDOW
#   press KEY...                  xdotool key names, e.g. 1 Escape Right
#   hold KEY SECONDS              holds a key down for a while
#   screenshot FILE               the whole screen as PNG
#   wait_until TIMEOUT CMD...     polls CMD until it succeeds or TIMEOUT seconds pass
#   wait_for_exit TIMEOUT         waits for the game to end; sets GAME_STATUS
#   fail MESSAGE                  prints and exits 1
set -u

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
        try_desktop && return 0
        echo "desktop attempt $attempt failed: $(tail -n 1 "$E2E_TMP/xvfb.log" "$E2E_TMP/openbox.log" 2>&1)" >&2
    done
    fail "no desktop came up: $(cat "$E2E_TMP/xvfb.log" "$E2E_TMP/openbox.log" 2>&1)"
}

# Xvfb picks a free display itself, so tests running side by side never meet.
# Two servers starting at the same moment can still both take one display, so
# starts go one at a time (under a lock every test shares), and a desktop that
# does not come up is torn down for another attempt.
try_desktop() {
    local xvfb wm up=1
    exec {lock_fd}>"${TMPDIR:-/tmp}/zorvex-e2e-xvfb.lock"
    flock -w 120 "$lock_fd"
    : >"$E2E_TMP/display"
    exec {display_fd}>"$E2E_TMP/display"
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    xvfb=$!
    E2E_PIDS+=("$xvfb")
    exec {display_fd}>&-
    if wait_until 30 test -s "$E2E_TMP/display"; then
        export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
        wait_until 30 xdpyinfo && kill -0 "$xvfb" 2>/dev/null && up=0
    fi
    exec {lock_fd}>&-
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

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

start_game() {
    local dir=$1
    shift
    (cd "$dir" && exec env SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$@" "$ZORVEX_BIN") \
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
