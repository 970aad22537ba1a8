#!/bin/sh
# Starts the real program (with simulated boards) on a virtual display, clicks "Exit" with the
# pointer and checks that the program ends by itself with exit code 0, within LIMIT_MS of the
# click (default 10000).
# Usage: exit-button.sh PROGRAM [LIMIT_MS]
set -u
program=$1
limit_ms=${2:-10000}
exec "$(dirname "$0")/../support/with-xvfb.sh" --screen 1280x800x24 sh -c '
    limit_ms=$1
    NO_AT_BRIDGE=1 "$0" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "Keyboard Configuration Utility" | head -n 1)
    [ -n "$window" ] || { echo "the window did not appear"; kill $pid; exit 1; }
    # "Exit" sits at (665, 39), 75 x 25, in the window.
    xdotool mousemove --window "$window" 702 51 click 1
    clicked=$(date +%s%N)
    while kill -0 $pid 2>/dev/null; do
        elapsed_ms=$(( ($(date +%s%N) - clicked) / 1000000 ))
        if [ $elapsed_ms -gt $limit_ms ]; then
            echo "still running ${elapsed_ms} ms after Exit"; kill -9 $pid; exit 1
        fi
        sleep 0.02
    done
    elapsed_ms=$(( ($(date +%s%N) - clicked) / 1000000 ))
    wait $pid
    status=$?
    echo "program ended with exit code $status, ${elapsed_ms} ms after Exit"
    [ $status -eq 0 ]' "$program" "$limit_ms"
