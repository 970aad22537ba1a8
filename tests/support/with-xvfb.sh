#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and passes its exit code through.
# The server picks a free display number itself (-displayfd) and says which, so any number of
# these can start at once without two taking the same display; only clients holding this run's
# cookie may connect. The server is stopped when the command ends.
# --layout NAME gives the display that keyboard layout (an XKB symbols name such as fr or de):
# the server reads a copy of the XKB data whose default US layout is that one, since a layout
# set later by the client tools does not take on this server.
# --wm openbox runs that window manager on the display, as a desktop does, once it is up.
# Usage: with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] [--layout NAME] [--wm openbox] COMMAND [ARG...]
set -u

screen=1280x1024x24
layout=
wm=
while [ $# -gt 0 ]; do
    case "$1" in
        --screen) screen=${2:?--screen needs WIDTHxHEIGHTxDEPTH} ;;
        --layout) layout=${2:?--layout needs an XKB layout name} ;;
        --wm) wm=${2:?--wm needs a window manager: openbox} ;;
        *) break ;;
    esac
    shift 2
done
[ $# -gt 0 ] || { echo "usage: $0 [--screen WxHxD] [--layout NAME] [--wm openbox] COMMAND [ARG...]" >&2; exit 2; }
case "$wm" in
    '' | openbox) ;;
    *) echo "with-xvfb: no such window manager here: $wm" >&2; exit 2 ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX") || exit 2
server=
manager=
stop_server() {
    if [ -n "$manager" ]; then
        kill "$manager" 2>/dev/null
        wait "$manager" 2>/dev/null
    fi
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

xkb=()
if [ -n "$layout" ]; then
    case "$layout" in
        *[!a-z0-9_]*) echo "with-xvfb: not a layout name: $layout" >&2; exit 2 ;;
    esac
    data=/usr/share/X11/xkb
    [ -f "$data/symbols/$layout" ] || { echo "with-xvfb: no XKB layout $layout" >&2; exit 2; }
    cp -r "$data" "$work/xkb" || exit 2
    {
        printf 'default partial alphanumeric_keys modifier_keys\n'
        printf 'xkb_symbols "test" {\n    include "%s(basic)"\n};\n\n' "$layout"
        sed '1s/^default //' "$data/symbols/us"
    } >"$work/xkb/symbols/us" || exit 2
    xkb=(-xkbdir "$work/xkb")
fi

mkfifo "$work/display" || exit 2
Xvfb -displayfd 3 -screen 0 "$screen" "${xkb[@]}" -nolisten tcp -auth "$XAUTHORITY" \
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

if [ -n "$wm" ]; then
    # Its own settings folder, so that no user's configuration takes part.
    XDG_CONFIG_HOME=$work DISPLAY=:$number openbox --sm-disable >"$work/wm.log" 2>&1 &
    manager=$!
    # Up once it names itself on the root window (EWMH), as a window manager does.
    for _ in $(seq 100); do
        DISPLAY=:$number xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            break
        kill -0 "$manager" 2>/dev/null || break
        sleep 0.05
    done
    if ! DISPLAY=:$number xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        echo "with-xvfb: $wm did not start; its output:" >&2
        cat "$work/wm.log" >&2
        exit 2
    fi
fi

DISPLAY=:$number "$@"
