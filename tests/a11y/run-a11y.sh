#!/bin/sh
# A private D-Bus session with the accessibility bus on a virtual display, then the reader.
# Usage: run-a11y.sh PROGRAM
set -e
here=$(dirname "$0")
exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    dbus-run-session -- sh -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        launcher=$!
        sleep 1
        GTK_MODULES=gail:atk-bridge /usr/bin/python3 "$0" "$1"
        status=$?
        kill $launcher 2>/dev/null || true
        exit $status' "$here/status_bar_reader.py" "$1"
