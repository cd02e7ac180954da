#!/bin/sh
# headless_libraries.sh GAME DIR: a headless run of the game loads none of the window's libraries
# (the dynamic loader names every library it opens), and the game still ends its frames. A program
# linked statically (a default build) loads no library at all: it has no dynamic loader to ask.
set -e
rm -rf "$2"
mkdir -p "$2/data"
LD_DEBUG=libs "$1" --headless --frames 2 --data-dir "$2/data" >"$2/out.txt" 2>"$2/loader.txt"
grep -q "headless run of 2 frames ended" "$2/out.txt"
if ! readelf -lW "$1" | grep -q "INTERP"; then
  echo "headless: a static program, no library loaded"
  exit 0
fi
grep -q "calling init: .*libc.so" "$2/loader.txt"
if grep -i "calling init: .*lib\(SDL2\|png\|jpeg\|freetype\|vorbis\|FLAC\|asound\|pulse\|X11\)" "$2/loader.txt"; then
  echo "headless: the window's libraries were loaded" >&2
  exit 1
fi
echo "headless: no window library loaded"
