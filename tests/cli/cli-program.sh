#!/usr/bin/env bash
# The command line program as a user runs it, with its two demo boards and no display: its exit
# statuses, --help, --version, a read and a write that leave their files in a temporary folder
# (the backups included, which never go to the real home), and output into a full device.
# Usage: cli-program.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
failures=0

# expect STATUS ARG...: runs the program, output in out/err, and checks its exit status.
expect() {
    local want=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq "$want" ] || fail "'$*' must end with status $want"
}

fail() {
    echo "FAIL ($*): status $status"
    echo "  stdout: $(cat "$work/out")"
    echo "  stderr: $(cat "$work/err")"
    failures=$((failures + 1))
}

expect 0 --help
grep -q "^usage: encoder-board-cli" "$work/out" || fail "--help prints the usage"
expect 0 --version
[ "$(cat "$work/out")" = "encoder-board-cli $version" ] || fail "--version prints the version"
expect 2 --bogus
expect 2 --demo read
expect 0 --demo list
grep -q "^SIM-0001 .*sim" "$work/out" || grep -q "^SIM-0001 " "$work/out" || fail "list names SIM-0001"
expect 0 --demo list --json
grep -q '"serial": "SIM-0002"' "$work/out" || fail "list --json names SIM-0002"
expect 2 --demo read "$work/board.xml"
grep -q "SIM-0001, SIM-0002" "$work/err" || fail "names both boards when it can't choose"
expect 3 --demo read --serial SIM-0003 "$work/board.xml"
expect 0 --demo read --serial SIM-0002 "$work/board.xml"
grep -q "^<Arrays>" "$work/board.xml" || fail "read saves the XML file"
expect 5 --demo write --all "$work/none.xml"
# Each run has its own demo boards: the write finds what they held at the start.
expect 0 --demo write --all "$work/board.xml"
grep -q "^\[2/2\] SIM-0002" "$work/out" || fail "write --all shows each board's progress"
ls "$XDG_DATA_HOME"/encoder-board-tool/backups/SIM-0001/SIM-0001_*.xml >/dev/null 2>&1 ||
    fail "write leaves a backup in the user's data folder"
expect 0 --demo diff --serial SIM-0002 "$work/board.xml"
expect 1 --demo diff --serial SIM-0001 "$work/board.xml"
grep -q "^--- board SIM-0001" "$work/out" || fail "diff names the board"
expect 0 --demo backups
grep -q "SIM-0002" "$work/out" || fail "backups lists the backups"

# Output that can't be written is a failure that says why, never a quiet success.
for args in "--demo list" "--demo list --json" "--demo show --serial SIM-0002" \
    "--demo show --html $work/board.xml" "--demo show --csv $work/board.xml" "--demo backups" \
    "--version" "--help"; do
    read -r -a argv <<<"$args"
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" "${argv[@]}" >/dev/full 2>"$work/err"
    status=$?
    : >"$work/out"
    [ "$status" -eq 5 ] || fail "'$args' into a full device must end with status 5"
    [ "$(cat "$work/err")" = "encoder-board-cli: can't write the output: No space left on device" ] ||
        fail "'$args' into a full device must say so, once"
done

[ "$failures" -eq 0 ] && echo "every run ended as expected"
exit $((failures > 0))
