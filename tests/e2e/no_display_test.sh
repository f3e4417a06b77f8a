#!/usr/bin/env bash
# Without a desktop the game says so in one line on stderr and exits with status 1,
# whether SDL finds no video driver at all or falls back to one that shows nothing.
set -u
ZORVEX_BIN=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
# With and without a login session's runtime directory (without one the
# Wayland library has a line of its own to say, which the game holds back).
mkdir -m 700 runtime
for case in "no-such-driver|made" "|made" "|none"; do
    driver=${case%|*}
    if [[ -n $driver ]]; then videodriver=(SDL_VIDEODRIVER="$driver"); else videodriver=(-u SDL_VIDEODRIVER); fi
    if [[ ${case#*|} == made ]]; then runtime=(XDG_RUNTIME_DIR="$dir/runtime"); else runtime=(-u XDG_RUNTIME_DIR); fi
    env -u DISPLAY -u WAYLAND_DISPLAY "${videodriver[@]}" "${runtime[@]}" SDL_AUDIODRIVER=dummy \
        timeout 60 "$ZORVEX_BIN" 2>err.txt
    status=$?
    case="${driver:-no SDL_VIDEODRIVER}, runtime directory: ${case#*|}"
    [[ $status == 1 ]] || { echo "FAIL ($case): exit status $status"; cat err.txt; exit 1; }
    [[ $(wc -l <err.txt) == 1 ]] || { echo "FAIL ($case): expected one line on stderr:"; cat err.txt; exit 1; }
    grep -q '^zorvex: ' err.txt || { echo "FAIL ($case): unexpected message:"; cat err.txt; exit 1; }
    [[ -n $driver ]] || grep -q 'no desktop' err.txt || { echo "FAIL ($case): not about the desktop:"; cat err.txt; exit 1; }
    [[ ! -e Zorvex.ten ]] || { echo "FAIL ($case): the high-score file was touched"; exit 1; }
    echo "$case: $(cat err.txt)"
done
echo "no-display test passed"
