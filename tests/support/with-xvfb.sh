#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and passes its exit code through.
# The server picks a free display number itself (-displayfd) and says which, so any number of
# these can start at once without two taking the same display; only clients holding this run's
# cookie may connect. The server is stopped when the command ends.
# Usage: with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARG...]
set -u

screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
    screen=${2:?--screen needs WIDTHxHEIGHTxDEPTH}
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--screen WxHxD] COMMAND [ARG...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX") || exit 2
server=
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server takes every cookie in its file, whatever display an entry names; clients look
# theirs up by display, so the entry for the real one is added once the server has said which.
export XAUTHORITY=$work/Xauthority
: >"$XAUTHORITY"
cookie=$(mcookie) || exit 2
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie" || exit 2

mkfifo "$work/display" || exit 2
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$XAUTHORITY" \
    3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
number=
read -r -t 30 number <"$work/display"
case "$number" in
    '' | *[!0-9]*)
        echo "with-xvfb: the X server did not start; its output:" >&2
        cat "$work/server.log" >&2
        exit 2
        ;;
esac
xauth -q -f "$XAUTHORITY" add ":$number" MIT-MAGIC-COOKIE-1 "$cookie" || exit 2

DISPLAY=:$number "$@"
