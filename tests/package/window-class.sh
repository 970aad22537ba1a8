#!/usr/bin/env bash
# Starts a program on the current display as the menu does, waits for its main window and checks
# the window's class: the desktop entry's StartupWMClass names it, so the desktop shows the
# window under the entry's icon. Then ends the program.
# Usage: window-class.sh PROGRAM CLASS
set -uo pipefail
program=$1
class=$2

NO_AT_BRIDGE=1 "$program" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name "Keyboard Configuration Utility" | head -n 1)
[ -n "$window" ] || { echo "the window of $program did not appear"; exit 1; }
# WM_CLASS(STRING) = "instance", "Class"
instance=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
if [ "$instance" != "$class" ]; then
    echo "the window's class is '$instance'; the desktop entry expects '$class'"
    exit 1
fi
echo "$program: its window appeared, class $instance"
