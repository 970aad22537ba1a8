#!/usr/bin/env bash
# Runs a Windows program under Wine and passes its exit code through. The Wine prefix is made
# once per Wine version (about 10 s) and shared by every run; a lock keeps parallel first runs
# from making it twice. Windows programs end their lines with CR LF: the CRs are dropped, so
# the output reads as a Linux program's (GoogleTest's test listing included). The output comes
# when the program has ended.
# Usage: with-wine.sh PROGRAM.exe [ARG...]
# Environment: WINEPREFIX to use another prefix (made on first use all the same); by default it
# sits in the Windows build's cache, $ENCODERBOARD_WINDOWS_CACHE (see scripts/windows-libs.sh).
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM.exe [ARG...]" >&2; exit 2; }

wine_version=$(wine --version 2>/dev/null) || { echo "with-wine: wine is not installed" >&2; exit 2; }
wine_version=${wine_version#wine-}
cache=${ENCODERBOARD_WINDOWS_CACHE:-/var/tmp/encoderboard-windows}
export WINEPREFIX=${WINEPREFIX:-$cache/wineprefix-${wine_version//[^A-Za-z0-9.+-]/_}}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64
# No Mono or Gecko: nothing of ours needs .NET or a browser engine, and Wine would offer to
# fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

if [ ! -e "$WINEPREFIX/.complete" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$WINEPREFIX/.complete" ]; then
        rm -rf "$WINEPREFIX"
        # Without a display the prefix is made all the same; Wine only says it has none.
        wineboot --init >/dev/null 2>&1
        wineserver --wait
        touch "$WINEPREFIX/.complete"
    fi
    exec 9>&-
fi

output=$(mktemp -d "${TMPDIR:-/tmp}/with-wine.XXXXXX")
trap 'rm -rf "$output"' EXIT
if [ -n "${DISPLAY:-}" ]; then
    # Wine's desktop belongs to the X display it was made on: a program on another display
    # (each GUI test has a virtual display of its own) needs Wine started afresh, and nothing
    # of it may outlive that display. So on a display, one program at a time per prefix.
    stop_wine() { wineserver --kill >/dev/null 2>&1 && wineserver --wait >/dev/null 2>&1; }
    stop_wine || true
    trap 'stop_wine; rm -rf "$output"' EXIT
else
    # Keeps Wine's services running between the many short test runs instead of restarting
    # them.
    wineserver --persistent=30 >/dev/null 2>&1 || true
fi

# Wine's services, started by the first program, inherit its output and outlive it: output
# goes through files, so that whoever reads this script's output sees it end with the program.
status=0
wine "$@" >"$output/out" 2>"$output/err" </dev/null || status=$?
tr -d '\r' <"$output/out"
tr -d '\r' <"$output/err" >&2
exit "$status"
