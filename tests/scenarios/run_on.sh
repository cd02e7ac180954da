#!/bin/sh
# run_on.sh GAME SCRIPT DATA_DIR: plays the script on the data folder an earlier script left, as a
# new process of the game would find it.
set -e
if [ ! -d "$3" ]; then
  echo "run_on.sh: no data folder $3: the script before this one has not run" >&2
  exit 1
fi
exec "$1" --headless --script "$2" --data-dir "$3"
