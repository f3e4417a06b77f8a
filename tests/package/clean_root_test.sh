#!/usr/bin/env bash
# The package installed as a player installs it, on a clean Debian 12 root made
# by mmdebstrap: `apt-get install ./zorvex_*.deb` pulls in what it needs, the
# installed game answers --version and opens its window on a desktop, and
# `apt-get purge zorvex` leaves nothing of the game behind but the player's own
# files in their home (the launcher's play directory). The root, with the packages the game depends on already
# downloaded, is kept outside the clone, keyed by the package's dependencies,
# so a second run makes no download.
# Argument: the package file.
set -u
deb=$(readlink -f "$1")
source "$(dirname "$0")/../e2e/lib.sh"
[[ -f $deb ]] || fail "no package at $1 (scripts/package builds it)"
if (($(id -u) != 0)); then
    echo "skipped: a clean root is made and entered as root (CI runs as root)"
    exit 0
fi

cache="${XDG_CACHE_HOME:-$HOME/.cache}/zorvex/clean-root"
suite=bookworm
key=$(printf '%s\n' "$suite" "$(dpkg-deb -f "$deb" Depends)" | sha256sum | cut -c1-16)
tarball="$cache/root-$key.tar"
if [[ ! -f $tarball ]]; then
    mkdir -p "$cache"
    rm -f "$cache"/root-*.tar
    echo "making a clean $suite root (once for these dependencies)"
    mmdebstrap --quiet --variant=apt --skip=cleanup/apt/lists --skip=cleanup/apt/cache \
        --customize-hook="copy-in $deb /tmp" \
        --customize-hook="chroot \"\$1\" apt-get install --download-only -y -qq /tmp/${deb##*/}" \
        --customize-hook='rm -f "$1"/tmp/*.deb' \
        "$suite" "$cache/unfinished.tar" >"$E2E_TMP/mmdebstrap.log" 2>&1 ||
        fail "mmdebstrap failed: $(tail -n 20 "$E2E_TMP/mmdebstrap.log")"
    mv "$cache/unfinished.tar" "$tarball"
fi

root="$E2E_TMP/root"
mkdir "$root"
tar -C "$root" -xf "$tarball" || fail "cannot unpack $tarball"
mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null; done
    e2e_cleanup
}
trap unmount_all EXIT
bind() { mkdir -p "$root$2" && mount "${@:3}" "$1" "$root$2" && mounts+=("$root$2"); }
bind proc /proc -t proc || fail "cannot mount /proc in the root"
bind /dev /dev --rbind || fail "cannot mount /dev in the root"
root_env=(env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games DEBIAN_FRONTEND=noninteractive)
in_root() { chroot "$root" "${root_env[@]}" "$@"; }

cp "$deb" "$root/tmp/"
# The root is thrown away after the test: dpkg need not wait for the disk.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
in_root apt-get install -y -qq "/tmp/${deb##*/}" >"$E2E_TMP/install.log" 2>&1 ||
    fail "apt-get install of the package failed: $(tail -n 20 "$E2E_TMP/install.log")"
[[ $(in_root /usr/games/zorvex --version) =~ ^zorvex\ 1\. ]] || fail "the installed game does not answer --version"

# A player plays once: the window opens on the desktop, the play directory is made.
in_root useradd --create-home player || fail "cannot add a player"
start_desktop
bind /tmp/.X11-unix /tmp/.X11-unix --bind || fail "cannot share the desktop with the root"
# Started without a shell function between, so that each program on the way
# execs the next and the process started is the game itself.
chroot "$root" "${root_env[@]}" chroot --userspec=player:player / env HOME=/home/player DISPLAY="$DISPLAY" \
    SDL_AUDIODRIVER=dummy /usr/games/zorvex --window >"$E2E_TMP/zorvex.err" 2>&1 &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
wait_for_window
[[ -d "$root/home/player/.local/share/zorvex" ]] || fail "the installed game made no play directory"
screenshot "$E2E_TMP/installed.png"
[[ $(readlink "/proc/$GAME_PID/exe") == "$root/usr/lib/games/zorvex/zorvex" ]] ||
    fail "process $GAME_PID is $(readlink "/proc/$GAME_PID/exe"), not the installed game"
kill -TERM "$GAME_PID"
wait_for_exit 30
((GAME_STATUS == 0)) || fail "the installed game ended with status $GAME_STATUS"

in_root apt-get purge -y -qq zorvex >>"$E2E_TMP/install.log" 2>&1 || fail "apt-get purge zorvex failed"
left=$(cd "$root" && find . -xdev -iname '*zorvex*' -not -path './home/player/*' -not -path './tmp/*' \
    -not -path './root/*' -not -path './var/cache/apt/*' -not -path './var/log/*')
[[ -z $left ]] || fail "the purge left behind: $left"
echo "clean root test passed"
