#!/usr/bin/env bash
# The command line as a shell user meets it: --help and --version answer on
# stdout with status 0, a bad argument gets one line on stderr and status 2.
# None of these opens a window, so no desktop is needed.
set -u
ZORVEX_BIN=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
failed=0
# arguments | status | lines on stderr | what stdout (status 0) or stderr shows
while IFS='|' read -r arguments want lines shows; do
    read -ra words <<<"$arguments"
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 30 "$ZORVEX_BIN" "${words[@]}" >out.txt 2>err.txt
    status=$?
    shown=err.txt
    ((want == 0)) && shown=out.txt
    if [[ $status != "$want" || $(wc -l <err.txt) != "$lines" ]] || ! grep -qE -- "$shows" "$shown"; then
        echo "FAIL: zorvex $arguments: status $status, stdout:"; cat out.txt; echo "stderr:"; cat err.txt
        failed=1
    fi
done <<'CASES'
--help|0|0|^  --scale N +scale the page by N, or fill the screen
--help|0|0|Alt\+Enter
--version|0|0|^zorvex [0-9]+\.[0-9]+\.[0-9]+$
--window --version|0|0|^zorvex [0-9]
--anything|2|1|^zorvex: unknown option '--anything' .*zorvex --help
--soundfont|2|1|^zorvex: option '--soundfont' needs FILE .*zorvex --help
--scale 0|2|1|^zorvex: option '--scale' cannot use '0'
CASES
[[ ! -e Zorvex.ten ]] || { echo "FAIL: the high-score file was touched"; failed=1; }
((failed == 0)) && echo "command-line test passed"
exit $failed
