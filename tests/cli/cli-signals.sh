#!/usr/bin/env bash
# Real signals to the command line program during `write --all` on its demo boards: the board
# whose reports go out is written whole and verified, the program stops before the next board and
# ends with status 6, saying which boards were written; a second signal changes nothing; a signal
# the program was started ignoring (nohup) stays ignored. The demo boards hold the first report at
# a named pipe (ENCODERBOARD_DEMO_WRITE_GATE): opening it for writing returns once that report
# waits there, and closing it lets the report go on, so each signal lands during the first board.
# Usage: cli-signals.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL ($*): status $status"
    echo "  stdout: $(cat "$work/out")"
    echo "  stderr: $(cat "$work/err")"
    failures=$((failures + 1))
}

mkfifo "$work/gate"
"$program" --demo read --serial SIM-0002 "$work/board.xml" >/dev/null || exit 1

# write_during SIGNALS [IGNORED]: writes both boards, sends SIGNALS while the first report waits;
# with IGNORED the program starts with that signal ignored. Leaves $status, out and err.
write_during() {
    local signals=$1 ignored=${2:-}
    export XDG_DATA_HOME=$work/data-${signals// /-}-$ignored
    (
        [ -z "$ignored" ] || trap '' "$ignored"
        ENCODERBOARD_DEMO_WRITE_GATE=$work/gate exec env -u DISPLAY -u WAYLAND_DISPLAY \
            "$program" --demo write --all "$work/board.xml" >"$work/out" 2>"$work/err"
    ) &
    local pid=$!
    exec 3>"$work/gate"
    for signal in $signals; do kill -s "$signal" "$pid"; done
    exec 3>&-
    wait "$pid"
    status=$?
}

stopped="encoder-board-cli: stopped by a signal; written: SIM-0001; not written: SIM-0002"
for signals in HUP TERM "TERM HUP"; do
    write_during "$signals"
    [ "$status" -eq 6 ] || fail "$signals during the first board must end with status 6"
    [ "$(cat "$work/err")" = "$stopped" ] || fail "$signals: one line says what was written"
    grep -qx "SIM-0001: written and verified; backup .*" "$work/out" ||
        fail "$signals: the first board is written whole and verified"
    ! grep -q "SIM-0002" "$work/out" || fail "$signals: the second board is not begun"
    [ ! -e "$XDG_DATA_HOME/encoder-board-tool/backups/SIM-0002" ] ||
        fail "$signals: the second board was not even read for a backup"
done

write_during HUP HUP
[ "$status" -eq 0 ] || fail "an ignored SIGHUP must stay ignored"
grep -q "^SIM-0002: written and verified" "$work/out" || fail "nohup: both boards are written"

[ "$failures" -eq 0 ] && echo "every signal ended the write as expected"
exit $((failures > 0))
