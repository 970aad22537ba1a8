#!/bin/sh
# Starts the real program (with simulated boards) on a virtual display, sends it SIGNAL once its
# window shows, and checks that it ends by itself with exit code 0, as through "Exit"; a program
# that ignores the signal is caught by the test's timeout.
# Usage: signal-ends-program.sh PROGRAM SIGNAL
set -u
exec "$(dirname "$0")/../support/with-xvfb.sh" --screen 1280x800x24 sh -c '
    NO_AT_BRIDGE=1 "$0" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "Keyboard Configuration Utility" | head -n 1)
    [ -n "$window" ] || { echo "the window did not appear"; kill $pid; exit 1; }
    kill -s "$1" $pid
    wait $pid
    status=$?
    echo "program ended with exit code $status after SIG$1"
    [ $status -eq 0 ]' "$1" "$2"
