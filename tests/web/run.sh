#!/usr/bin/env bash
# The web build's tests: scripts/web builds the site (its libraries from the
# cache), zorvex-replay.js under node prints what the Linux zorvex-replay
# prints for the pinned replays and for random play, and the page is played
# in Debian's headless Chromium from a static server on 127.0.0.1.
# Usage: tests/web/run.sh LINUX_BUILD [WEB_BUILD]
#   LINUX_BUILD  a Linux build tree with zorvex-replay and zorvex-assets (the release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
linux=$(cd "$1" && pwd)
web=$(realpath -m "${2:-$root/build/test-web}")
jobs=${ZORVEX_JOBS:-$(nproc)}
ZORVEX_HOST_BUILD=$linux ZORVEX_WEB_BUILD=$web ZORVEX_JOBS=$jobs ZORVEX_STRICT_WARNINGS=ON \
    bash "$root/scripts/web" >/dev/null
status=0

# puppeteer-core from npm drives the machine's Chromium; it downloads no browser.
modules=$web/tests
mkdir -p "$modules"
if ! cmp -s "$root/tests/web/package-lock.json" "$modules/package-lock.json" || [[ ! -d "$modules/node_modules" ]]; then
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$modules/"
    (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
export NODE_PATH=$modules/node_modules

# The same digests, messages and exit status from node and from Linux.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node "$root/tests/web/random_scripts.js" "$work/random" 4
cp "$web"/data/zorvex.p?? "$work/"
compared=0
for script in "$root"/tests/replays/*.txt "$work"/random/*.txt; do
    linux_status=0 node_status=0
    (cd "$work" && "$linux/zorvex-replay" "$script" >linux.out 2>linux.err) || linux_status=$?
    (cd "$work" && node "$web/zorvex-replay.js" "$script" >node.out 2>node.err) || node_status=$?
    if [[ $linux_status != "$node_status" ]] || ! cmp -s "$work/linux.out" "$work/node.out" ||
        ! cmp -s "$work/linux.err" "$work/node.err"; then
        echo "FAIL: zorvex-replay.js and zorvex-replay differ on $script (status $node_status, $linux_status):" >&2
        diff "$work/linux.out" "$work/node.out" | head -5 >&2 || true
        status=1
    fi
    compared=$((compared + 1))
done
echo "zorvex-replay.js under node: $compared scripts compared with Linux"

# The page in headless Chromium.
node "$root/tests/web/page_test.js" "$web/site" "$linux/zorvex-replay" "${ZORVEX_WEB_TEST_OUTPUT:-$work/page}" || status=1
exit $status
