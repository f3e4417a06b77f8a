#!/usr/bin/env bash
# Packs square PNGs (at most 256 pixels a side) into one .ico, the form Windows
# reads PNG icons in: png-to-ico.sh OUT.ico IN.png...
set -euo pipefail
ico=$1
shift
bytes() { for b in "$@"; do printf "\\$(printf '%03o' $((b & 255)))"; done; }
le16() { bytes $1 $(($1 >> 8)); }
le32() { bytes $1 $(($1 >> 8)) $(($1 >> 16)) $(($1 >> 24)); }
{
    bytes 0 0 1 0 && le16 $#             # an icon file of $# images
    offset=$((6 + 16 * $#))              # the PNGs follow the directory
    for png in "$@"; do
        # The width is the big-endian word at byte 16 of the PNG; an .ico holds its low byte (0 for 256).
        side=$(od -An -tu1 -j19 -N1 "$png" | tr -d ' ')
        size=$(stat -c %s "$png")
        bytes "$side" "$side" 0 0 1 0 32 0   # its size, no palette, one plane, 32 bits
        le32 "$size" && le32 "$offset"
        offset=$((offset + size))
    done
    cat "$@"
} >"$ico"
