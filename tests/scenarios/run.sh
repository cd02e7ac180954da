#!/bin/sh
# run.sh GAME SCRIPT DATA_DIR: plays the script on a fresh, empty data folder.
set -e
rm -rf "$3"
mkdir -p "$3"
exec "$1" --headless --script "$2" --data-dir "$3"
