#!/bin/sh
# Starts the real program (with simulated boards) on a virtual display, clicks "Exit" with the
# pointer and checks that the program ends by itself with exit code 0.
# Usage: exit-button.sh PROGRAM
set -u
program=$1
exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" sh -c '
    NO_AT_BRIDGE=1 "$0" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "Keyboard Configuration Utility" | head -n 1)
    [ -n "$window" ] || { echo "the window did not appear"; kill $pid; exit 1; }
    sleep 1
    # "Exit" sits at (665, 39), 75 x 25, in the window.
    xdotool mousemove --window "$window" 702 51 click 1
    for i in $(seq 1 100); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then echo "still running after Exit"; kill $pid; exit 1; fi
    wait $pid
    status=$?
    echo "program ended with exit code $status"
    [ $status -eq 0 ]' "$program"
