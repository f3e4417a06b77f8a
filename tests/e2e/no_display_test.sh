#!/usr/bin/env bash
# Without a desktop the game says so in one line on stderr and exits with status 1,
# whether SDL finds no video driver at all or falls back to one that shows nothing.
set -u
ZORVEX_BIN=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
# A login session has its runtime directory; without one the Wayland library adds a line of its own.
mkdir -m 700 runtime
for driver in no-such-driver ""; do
    if [[ -n $driver ]]; then videodriver=(SDL_VIDEODRIVER="$driver"); else videodriver=(-u SDL_VIDEODRIVER); fi
    env -u DISPLAY -u WAYLAND_DISPLAY "${videodriver[@]}" XDG_RUNTIME_DIR="$dir/runtime" SDL_AUDIODRIVER=dummy \
        timeout 60 "$ZORVEX_BIN" 2>err.txt
    status=$?
    case=${driver:-"no SDL_VIDEODRIVER"}
    [[ $status == 1 ]] || { echo "FAIL ($case): exit status $status"; cat err.txt; exit 1; }
    [[ $(wc -l <err.txt) == 1 ]] || { echo "FAIL ($case): expected one line on stderr:"; cat err.txt; exit 1; }
    grep -q '^zorvex: ' err.txt || { echo "FAIL ($case): unexpected message:"; cat err.txt; exit 1; }
    [[ -n $driver ]] || grep -q 'no desktop' err.txt || { echo "FAIL ($case): not about the desktop:"; cat err.txt; exit 1; }
    [[ ! -e Zorvex.ten ]] || { echo "FAIL ($case): the high-score file was touched"; exit 1; }
    echo "$case: $(cat err.txt)"
done
echo "no-display test passed"
