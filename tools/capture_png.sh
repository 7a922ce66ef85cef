#!/bin/sh
# Takes a colour capture of a tmux pane and turns it into a PNG.
#   tools/capture_png.sh PANE OUT.png   (PANE as tmux's -t takes it)
# The converter is built into build/release when it is missing.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
tool="$here/build/release/capture_png"
if [ ! -x "$tool" ]; then
    cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release -DBASEBALL_TESTS=OFF >/dev/null
    cmake --build "$here/build/release" --target capture_png >/dev/null
fi
capture=$(mktemp)
trap 'rm -f "$capture"' EXIT
tmux capture-pane -e -p -N -t "$1" >"$capture"
"$tool" "$capture" "$2"
