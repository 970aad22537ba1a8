#!/usr/bin/env bash
# The dependency check of scripts/install-deps.sh: with every package taken as installed (a
# stand-in dpkg-query, so that nothing is installed here), each group passes where all its tools
# are on the PATH, and fails naming the tool when one is taken away. Needs the tools themselves,
# which the test command's first step installs.
set -uo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps.sh
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

printf '#!/bin/sh\nprintf "install ok installed"\n' >"$work/dpkg-query"
chmod +x "$work/dpkg-query"

# One folder that holds every command of the real PATH, the stand-in first; a case takes its
# tool out of it and puts it back afterwards.
tools=$work/path
mkdir "$tools"
ln -s "$work/dpkg-query" "$tools/dpkg-query"
declare -A seen=([dpkg-query]=1)
commands=()
IFS=: read -ra dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
    for command in "$dir"/*; do
        name=${command##*/}
        [ -x "$command" ] && [ ! -d "$command" ] && [ -z "${seen[$name]:-}" ] || continue
        seen[$name]=1
        commands+=("$command")
    done
done
ln -s -t "$tools" -- "${commands[@]}"

# group, a tool that only a later step of that group runs
cases=(
    "windows icotool"
    "windows makensis"
    "windows x86_64-w64-mingw32-objdump"
    "package rsvg-convert"
    "test man"
    "test desktop-file-validate"
    "headless xdotool"
    "run ninja"
)
for case in "${cases[@]}"; do
    read -r group tool <<<"$case"
    PATH=$tools "$script" "$group" >"$work/out" 2>&1 ||
        fail "'$group' fails with all its tools there: $(cat "$work/out")"
    [ -e "$tools/$tool" ] || { fail "$tool is not on this machine's PATH"; continue; }
    mv "$tools/$tool" "$work/aside"
    status=0
    PATH=$tools "$script" "$group" >"$work/out" 2>&1 || status=$?
    mv "$work/aside" "$tools/$tool"
    [ $status -eq 1 ] || fail "'$group' without $tool: exit $status, expected 1"
    grep -qx "  $tool" "$work/out" || fail "'$group' without $tool does not name it: $(cat "$work/out")"
done

[ $failures -eq 0 ] || exit 1
echo "the dependency check names each missing tool, and passes where none is missing"
