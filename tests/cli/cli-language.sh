#!/usr/bin/env bash
# The command line program in French, with its two demo boards: its messages and help are the
# French catalogue's (LOCALE_DIR: the build's catalogues), while what programs read stays as in
# English: --json output, CSV and exit statuses. A broken catalogue leaves English and the
# program works.
# Usage: cli-language.sh PROGRAM LOCALE_DIR
set -uo pipefail
program=$1
locale_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run LANGUAGE ARG...: the program's output in out.LANGUAGE, err.LANGUAGE, its status in status.
run() {
    local language=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL LANG=C.UTF-8 LANGUAGE="$language" \
        timeout 60 "$program" "$@" >"$work/out.$language" 2>"$work/err.$language"
    echo $? >"$work/status.$language"
}

# French TEXT: the French catalogue's translation of TEXT.
french() {
    python3 -c 'import gettext, sys
print(gettext.translation("encoder-board-tool", localedir=sys.argv[1], languages=["fr"]).gettext(sys.argv[2]), end="")' \
        "$locale_dir" "$1"
}

# A complaint: the French sentence with the serials filled in, and the same exit status.
sentence=$(french "no board with serial number '%s' (plugged in: %s)")
[ "$sentence" != "no board with serial number '%s' (plugged in: %s)" ] ||
    fail "the French catalogue does not translate the complaint"
for language in en fr; do run $language --demo read --serial NOPE "$work/board.xml"; done
# shellcheck disable=SC2059 # the catalogue's sentence is the format
expected="encoder-board-cli: $(printf "$sentence" NOPE "SIM-0001, SIM-0002")"
[ "$(cat "$work/err.fr")" = "$expected" ] ||
    fail "the complaint in French is '$(cat "$work/err.fr")', not '$expected'"
cmp -s "$work/status.en" "$work/status.fr" || fail "the exit status differs in French"

# The help: French, with the commands and options as they are.
run fr --help
grep -q -- "--serial" "$work/out.fr" || fail "the French help does not name --serial"
run en --help
! cmp -s "$work/out.en" "$work/out.fr" || fail "the help is not translated"

# What programs read: byte for byte the English output.
for arguments in "--demo list --json" "--demo show --serial SIM-0001 --csv"; do
    # shellcheck disable=SC2086 # the words of the command line
    for language in en fr; do run $language $arguments; done
    cmp -s "$work/out.en" "$work/out.fr" || fail "'$arguments' differs in French"
    cmp -s "$work/status.en" "$work/status.fr" || fail "'$arguments' ends otherwise in French"
done

# A broken catalogue: English, and the program goes on.
broken=$work/prefix
mkdir -p "$broken/bin" "$broken/share/locale/fr/LC_MESSAGES"
cp "$program" "$broken/bin/"
head -c 40 "$locale_dir/fr/LC_MESSAGES/encoder-board-tool.mo" \
    >"$broken/share/locale/fr/LC_MESSAGES/encoder-board-tool.mo"
program=$broken/bin/$(basename "$program")
run fr --demo read --serial NOPE "$work/board.xml"
[ "$(cat "$work/status.fr")" = 3 ] || fail "with a broken catalogue the read ends with $(cat "$work/status.fr")"
grep -q "no board with serial number 'NOPE'" "$work/err.fr" ||
    fail "with a broken catalogue the complaint is not English: $(cat "$work/err.fr")"

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "the command line speaks French and gives programs what it gives them in English"
