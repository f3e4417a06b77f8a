#!/usr/bin/env bash
# scripts/check-floors on a small tree: it names each include that runs up a
# floor or sideways, and lets through the ones each floor may make.
set -euo pipefail
source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {   # put FILE INCLUDED...
    mkdir -p "$tree/$(dirname "$1")"
    local file=$1
    shift
    for included in "$@"; do echo "#include $included" >>"$tree/$file"; done
}
put playfield/rules.cpp '"playfield/rules.h"' '"screens/status_line.h"' '"core/game_state.h"' '<vector>' '"game/levels.h"'
put ui/menu.cpp '"playfield/playfield.h"'
put audio/effects.cpp '"platform/audio_output.h"' '"resources/help_text.h"'
put tools/assets.cpp '"resources/builtin_pictures.h"' '"screens/menu_screen.h"'
put app/shell.cpp '"game/frame_driver.h"' '"ui/dialogs.h"' '"tests/fixture.h"'
put gfx/dib_image.cpp '"audio/file_bytes.h"'
put core/game_state.h '"platform/window.h"' '"gfx/display_device.h"'
put mixing/mixer.cpp '"mixing/resampler.h"' '"platform/fluid_synth.h"'
put platform/sdl_window.cpp '"pages/page_conversion.h"' '"mixing/mixer.h"' '"doubles/headless_window.h"'
put app/playback.cpp '"doubles/headless_window.h"'
put ui/dialogs.cpp '"doubles/headless_dialog_host.h"'

status=0
report=$(bash "$source_dir/scripts/check-floors" "$tree" 2>&1) || status=$?
expected="audio/effects.cpp:2 core/game_state.h:2 gfx/dib_image.cpp:1 mixing/mixer.cpp:2 platform/sdl_window.cpp:3 playfield/rules.cpp:5 tools/assets.cpp:2 ui/dialogs.cpp:1 ui/menu.cpp:1"
found=$(sed -E 's/^([^:]+:[0-9]+):.*/\1/' <<<"$report" | sort | tr '\n' ' ' | sed 's/ $//')
if [[ $status -ne 1 || "$found" != "$expected" ]]; then
    echo "exit status $status, expected 1; reported:" >&2
    echo "$report" >&2
    echo "expected exactly: $expected" >&2
    exit 1
fi
grep -q 'ui/menu.cpp:1: includes playfield/playfield.h' <<<"$report" || { echo "no clear message: $report" >&2; exit 1; }
