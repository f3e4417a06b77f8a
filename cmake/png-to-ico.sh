#!/usr/bin/env bash
# Wraps a square PNG (at most 256 pixels a side) in a one-image .ico, the form
# Windows reads PNG icons in: png-to-ico.sh IN.png OUT.ico
set -euo pipefail
png=$1 ico=$2
# The width is the big-endian word at byte 16 of the PNG; an .ico holds its low byte (0 for 256).
side=$(od -An -tu1 -j19 -N1 "$png" | tr -d ' ')
size=$(stat -c %s "$png")
bytes() { for b in "$@"; do printf "\\$(printf '%03o' $((b & 255)))"; done; }
le32() { bytes $1 $(($1 >> 8)) $(($1 >> 16)) $(($1 >> 24)); }
{
    bytes 0 0 1 0 1 0                      # an icon file of one image
    bytes "$side" "$side" 0 0 1 0 32 0     # its size, no palette, one plane, 32 bits
    le32 "$size"
    le32 22                                # the PNG follows the 22-byte header
    cat "$png"
} >"$ico"
