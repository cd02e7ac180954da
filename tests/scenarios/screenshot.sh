#!/bin/sh
# screenshot.sh GAME DIR: the title after 8 s, drawn without a screen, must come out as a PNG of
# the design canvas.
set -e
rm -rf "$2"
mkdir -p "$2/data"
DISPLAY= WAYLAND_DISPLAY= "$1" --data-dir "$2/data" --frames 480 --screenshot "$2/title.png"
test -s "$2/title.png"
head -c 8 "$2/title.png" | od -An -tx1 | tr -d ' \n' | grep -q '^89504e470d0a1a0a$'
echo "screenshot: $2/title.png"
