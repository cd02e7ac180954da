#!/bin/sh
# run_bad.sh GAME SCRIPT DATA_DIR: plays a broken script on a fresh data folder; prints what the
# game said and its exit status, which ctest matches (a broken script must not exit 0).
rm -rf "$3"
mkdir -p "$3"
out=$("$1" --headless --script "$2" --data-dir "$3" 2>&1)
status=$?
printf '%s\n' "$out"
echo "exit status $status"
