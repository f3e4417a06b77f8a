#!/usr/bin/env bash
# scripts/check-floors on a small house of its own: it reads what each floor
# may include from the house's declaration, names each include that runs up a
# floor, sideways, or into what a floor below links privately, and lets
# through the ones a floor may make, also those that reach two floors down.
set -euo pipefail
source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/cmake"
cat >"$tree/cmake/floors.cmake" <<'HOUSE'
zorvex_floor(zorvex_resources resources)
zorvex_floor(zorvex_platform platform SDL2::SDL2
    PRIVATE zorvex_resources)
zorvex_floor(zorvex_core core zorvex_platform zorvex_resources)
zorvex_floor(zorvex_ui ui zorvex_core)
zorvex_floor(zorvex_playfield playfield zorvex_core)
zorvex_floor(zorvex_game game zorvex_ui zorvex_playfield)
zorvex_folder(tools zorvex_platform)
HOUSE

put() {   # put FILE INCLUDED...
    mkdir -p "$tree/$(dirname "$1")"
    local file=$1
    shift
    for included in "$@"; do echo "#include $included" >>"$tree/$file"; done
}
put playfield/rules.cpp '"playfield/rules.h"' '"core/game_state.h"' '"resources/help_text.h"' '<vector>' '"game/levels.h"'
put ui/menu.cpp '"playfield/playfield.h"'
put game/levels.cpp '"ui/dialogs.h"' '"playfield/grid.h"' '"platform/window.h"' '"tests/fixture.h"'
put platform/window.cpp '"resources/icon.h"' '"core/flags.h"'
put tools/assets.cpp '"platform/window.h"' '"resources/builtin_pictures.h"'
put core/game_state.h '"platform/window.h"' '"SDL2/SDL.h"' '"ui/dialogs.h"'

status=0
report=$(bash "$source_dir/scripts/check-floors" "$tree" 2>&1) || status=$?
expected="core/game_state.h:3 platform/window.cpp:2 playfield/rules.cpp:5 tools/assets.cpp:2 ui/menu.cpp:1"
found=$(sed -E 's/^([^:]+:[0-9]+):.*/\1/' <<<"$report" | sort | tr '\n' ' ' | sed 's/ $//')
if [[ $status -ne 1 || "$found" != "$expected" ]]; then
    echo "exit status $status, expected 1; reported:" >&2
    echo "$report" >&2
    echo "expected exactly: $expected" >&2
    exit 1
fi
grep -q 'ui/menu.cpp:1: includes playfield/playfield.h, but ui/ may include only: core platform resources' <<<"$report" ||
    { echo "no clear message: $report" >&2; exit 1; }

# A house without a declaration is not a house that passes.
rm "$tree/cmake/floors.cmake"
if bash "$source_dir/scripts/check-floors" "$tree" 2>/dev/null; then
    echo "passed a house with no floors declared" >&2
    exit 1
fi
