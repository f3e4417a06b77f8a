#!/usr/bin/env bash
# Runs a Windows program under Wine: wine-run.sh PROGRAM.exe [ARGUMENTS...]
# The Wine prefix (WINEPREFIX, by default the one of the cross build) is made
# on first use; runs that start together wait for the one making it.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:?WINEPREFIX names the Wine prefix to run in}
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or HTML engine offered for download on first start.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [[ ! -e "$WINEPREFIX/system.reg" ]]; then
        wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
) 9>"$WINEPREFIX.lock"
exec wine "$@"
