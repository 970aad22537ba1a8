#!/usr/bin/env bash
# The program takes no arguments: any argument is answered before the toolkit starts, without a
# window. Run with no display at all, so a program that started its GUI anyway would fail with
# the toolkit's own error instead of the answers checked here.
# Usage: command-line.sh PROGRAM COMMAND VERSION   (COMMAND: the name it gives itself)
set -uo pipefail
program=$1
command=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run ARG...: runs the program, leaving its exit status in $status and its output in out/err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

fail() {
    echo "FAIL ($*): status $status"
    echo "  stdout: $(cat "$work/out")"
    echo "  stderr: $(cat "$work/err")"
    failures=$((failures + 1))
}

usage="usage: $command [--help | --version]"

# Refused: unknown options, a file name, an empty argument, an option of the toolkit's own, and
# a known option with anything after it.
for args in "--bogus" "config.xml" "" "--display=:0" "-h" "--help --version" "--version x"; do
    read -r -a argv <<<"$args"
    [ -n "$args" ] || argv=("")
    run "${argv[@]}"
    [ "$status" -eq 2 ] || { fail "'$args' must end with status 2"; continue; }
    [ ! -s "$work/out" ] || fail "'$args' must print nothing on standard output"
    grep -qxF "$usage" "$work/err" || fail "'$args' must print the usage line on standard error"
    grep -q "unexpected argument" "$work/err" || fail "'$args' must name the argument"
done

run --help
[ "$status" -eq 0 ] || fail "--help must succeed"
[ "$(head -n 1 "$work/out")" = "$usage" ] || fail "--help must start with the usage line"
[ ! -s "$work/err" ] || fail "--help must print nothing on standard error"

run --version
[ "$status" -eq 0 ] || fail "--version must succeed"
[ "$(cat "$work/out")" = "$command $version" ] || fail "--version must print '$command $version'"
[ ! -s "$work/err" ] || fail "--version must print nothing on standard error"

# In German, from the catalogues beside the program (the build's, or the installed ones); from
# a broken catalogue in English, all the same.
LANGUAGE=de run --bogus
[ "$status" -eq 2 ] || fail "in German a wrong argument must end with status 2"
! grep -qxF "$usage" "$work/err" || fail "in German the usage line must be German"
grep -q -- "--bogus" "$work/err" || fail "in German the argument must be named"
broken=$work/prefix
mkdir -p "$broken/bin" "$broken/share/locale/de/LC_MESSAGES"
cp "$program" "$broken/bin/"
printf 'not a catalogue' >"$broken/share/locale/de/LC_MESSAGES/encoder-board-tool.mo"
program=$broken/bin/$(basename "$program") LANGUAGE=de run --bogus
[ "$status" -eq 2 ] || fail "with a broken catalogue a wrong argument must end with status 2"
grep -qxF "$usage" "$work/err" || fail "with a broken catalogue the usage line must be English"

[ "$failures" -eq 0 ] || exit 1
echo "$command answers its command line without starting its window"
