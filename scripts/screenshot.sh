#!/usr/bin/env bash
# Starts the program on the current display, waits for its window, and saves a screenshot of the
# whole screen once the window has stopped changing; then ends the program.
# Usage: scripts/screenshot.sh PROGRAM FILE.png
set -u
program=$1
shot=$2
work=$(mktemp -d) || exit 1
NO_AT_BRIDGE=1 "$program" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT

# By the program, not by its title, which follows the language.
if ! timeout 30 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null; then
    echo "the window did not appear" >&2
    exit 1
fi
xdotool mousemove 0 0
# The window has been drawn when two screenshots in a row are the same (the first board read
# and its status text come shortly after the window appears).
# PPM holds pixels only, so equal screens give equal files.
import -window root "$work/before.ppm"
for _ in $(seq 1 50); do
    sleep 0.2
    import -window root "$work/after.ppm"
    cmp -s "$work/before.ppm" "$work/after.ppm" && break
    mv "$work/after.ppm" "$work/before.ppm"
done
cmp -s "$work/before.ppm" "$work/after.ppm" || echo "the window kept changing; saving the last screenshot" >&2
convert "$work/after.ppm" "$shot"
