#!/usr/bin/env bash
# Runs a Windows program under Wine and passes its exit code through. The Wine prefix is made
# once per Wine version (about 10 s) and shared by every run; a lock keeps parallel first runs
# from making it twice, and a prefix that starts no program on this machine is made anew.
# Windows programs end their lines with CR LF: the CRs are dropped, so the output reads as a
# Linux program's (GoogleTest's test listing included). The output comes when the program has
# ended.
# A program on a display has a prefix to itself (Wine's desktop belongs to one display): the
# first of the cache's prefixes that no other such run holds, made when all are held, so that
# GUI tests on displays of their own run side by side.
# Usage: with-wine.sh PROGRAM.exe [ARG...]
# Environment: WINEPREFIX to use another prefix (made on first use all the same; then one program
# on a display at a time); by default the prefixes sit in the Windows build's cache,
# $ENCODERBOARD_WINDOWS_CACHE (see scripts/windows-libs.sh).
# ENCODERBOARD_WINE_PREFIX_PROVED=1 skips the proof below, for a caller that made the prefix with
# this script moments ago on the same files (the lab's guest, which boots anew each run, and
# where an extra Wine start before the tests changes which boards Wine's HID stack shows).
# ENCODERBOARD_WINE_DPI=N runs the program on a display scaled to N dots per inch (96 is 100 %,
# 144 is 150 %), in a prefix of its own so that the other runs keep theirs unscaled.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM.exe [ARG...]" >&2; exit 2; }

wine_version=$(wine --version 2>/dev/null) || { echo "with-wine: wine is not installed" >&2; exit 2; }
wine_version=${wine_version#wine-}
cache=${ENCODERBOARD_WINDOWS_CACHE:-/var/tmp/encoderboard-windows}
dpi=${ENCODERBOARD_WINE_DPI:-}
case "$dpi" in
    '' | *[!0-9]*) dpi= ;;
esac
if [ -n "${WINEPREFIX:-}" ]; then
    given_prefix=yes
else
    given_prefix=no
    WINEPREFIX=$cache/wineprefix-${wine_version//[^A-Za-z0-9.+-]/_}${dpi:+-dpi$dpi}
fi
export WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64
# No Mono or Gecko: nothing of ours needs .NET or a browser engine, and Wine would offer to
# fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

# A prefix is proved once per boot and user: one made on another machine or by another user (a
# cache copied along) may not start programs here, and is then made anew. The proof is a program
# that must end with its own exit code.
prefix_starts() {
    local status=0
    wine cmd /c exit 3 </dev/null >/dev/null 2>&1 || status=$?
    [ "$status" -eq 3 ]
}
make_prefix() {
    rm -rf "$WINEPREFIX"
    # Without a display the prefix is made all the same; Wine only says it has none.
    if ! wineboot --init >"$WINEPREFIX.log" 2>&1 ||
        ! wineserver --wait >>"$WINEPREFIX.log" 2>&1; then
        echo "with-wine: making the Wine prefix $WINEPREFIX failed:" >&2
        cat "$WINEPREFIX.log" >&2
        exit 2
    fi
    if [ -n "$dpi" ] && ! wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$dpi" /f >>"$WINEPREFIX.log" 2>&1; then
        echo "with-wine: setting the display's scaling in $WINEPREFIX failed:" >&2
        cat "$WINEPREFIX.log" >&2
        exit 2
    fi
    wineserver --wait >>"$WINEPREFIX.log" 2>&1 || true
    touch "$WINEPREFIX/.complete"
}
# A copy of the shared prefix, seconds instead of the half minute that making one takes. Wine
# replaces its registry files whole, so a copy taken while the shared prefix runs is whole too.
copy_shared_prefix() {
    rm -rf "$WINEPREFIX"
    cp -a "$shared_prefix" "$WINEPREFIX"
}
# Makes WINEPREFIX with MAKER unless it is proved on this boot already.
ready_prefix() {
    local maker=$1 boot proof
    boot=$(cat /proc/sys/kernel/random/boot_id 2>/dev/null || echo unknown)
    proof="$WINEPREFIX/.starts-$(id -u)-$boot"
    [ ! -e "$proof" ] || return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$proof" ]; then
        if [ ! -e "$WINEPREFIX/.complete" ] || ! prefix_starts; then
            "$maker"
            if ! prefix_starts; then
                echo "with-wine: Wine starts no program in the new prefix $WINEPREFIX; Wine says:" >&2
                WINEDEBUG=err+all wine cmd /c exit 3 </dev/null 2>&1 | tail -n 40 >&2 || true
                exit 2
            fi
        fi
        rm -f "$WINEPREFIX"/.starts-*
        touch "$proof"
    fi
    exec 9>&-
}

if [ "${ENCODERBOARD_WINE_PREFIX_PROVED:-0}" != 1 ]; then
    ready_prefix make_prefix
fi
# A run on a display takes a prefix of its own, and holds its lock (descriptor 7) until it ends:
# the first free one of the numbered copies of the shared prefix. Wine's processes inherit the
# lock, so a prefix whose server outlived its run is not taken either.
if [ -n "${DISPLAY:-}" ] && [ "$given_prefix" = no ]; then
    shared_prefix=$WINEPREFIX
    for slot in $(seq 1 64); do
        exec 7>"$shared_prefix-display$slot.in-use"
        if flock -n 7; then
            WINEPREFIX=$shared_prefix-display$slot
            break
        fi
        exec 7>&-
    done
    [ "$WINEPREFIX" != "$shared_prefix" ] || { echo "with-wine: no free Wine prefix" >&2; exit 2; }
    ready_prefix copy_shared_prefix
fi

output=$(mktemp -d "${TMPDIR:-/tmp}/with-wine.XXXXXX")
trap 'rm -rf "$output"' EXIT
if [ -n "${DISPLAY:-}" ]; then
    # Wine's desktop belongs to the X display it was made on: a program on another display
    # (each GUI test has a virtual display of its own) needs Wine started afresh, and nothing
    # of it may outlive that display. So on a display, one program at a time per prefix (above).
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
run_program() {
    status=0
    wine "$@" >"$output/out" 2>"$output/err" </dev/null || status=$?
}
printed_nothing() {
    [ "$status" -ne 0 ] && [ ! -s "$output/out" ] && [ ! -s "$output/err" ]
}
run_program "$@"
# A test program prints its first line before any test runs: one that failed with nothing at all
# did not start under Wine (seen once in a while under load). It is run once more; a program of
# another kind is not, since a second run could do twice what it does.
case "$1" in
    *_tests.exe)
        if printed_nothing; then
            echo "with-wine: $1 ended with exit code $status and printed nothing: run again" >&2
            run_program "$@"
        fi
        ;;
esac
tr -d '\r' <"$output/out"
tr -d '\r' <"$output/err" >&2
if printed_nothing; then
    echo "with-wine: $1 ended with exit code $status and printed nothing" >&2
fi
exit "$status"
