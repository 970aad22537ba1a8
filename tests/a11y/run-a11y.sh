#!/bin/sh
# A private D-Bus session with the accessibility bus on a virtual display, then the reader.
# Usage: run-a11y.sh READER PROGRAM (READER: a script of this folder, given PROGRAM)
set -e
here=$(dirname "$0")
exec "$here/../support/with-xvfb.sh" --screen 1280x800x24 \
    dbus-run-session -- sh -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        launcher=$!
        # The program finds the accessibility bus through the launcher, once it owns its name.
        tries=0
        until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
                grep -q "boolean true"; do
            tries=$((tries + 1))
            if [ $tries -gt 300 ] || ! kill -0 $launcher 2>/dev/null; then
                echo "the accessibility bus did not start"
                kill $launcher 2>/dev/null || true
                exit 1
            fi
            sleep 0.1
        done
        # The program registers with the registry once, at start: make sure it is up (a call
        # starts it on the accessibility bus and waits for it).
        address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress | tr -d " ")
        dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
            /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping >/dev/null ||
            echo "the accessibility registry did not answer"
        GTK_MODULES=gail:atk-bridge /usr/bin/python3 "$0" "$1"
        status=$?
        kill $launcher 2>/dev/null || true
        exit $status' "$here/$1" "$2"
