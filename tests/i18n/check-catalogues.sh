#!/usr/bin/env bash
# The catalogues are current and whole: the committed template holds exactly the texts the
# sources have now, and every catalogue of po/LINGUAS translates each of them, with no fuzzy
# entry, the same placeholders (msgfmt --check) and the same leading blanks as the English text
# (a status text begins with one). Prints each catalogue's statistics.
# Usage: check-catalogues.sh ROOT
set -uo pipefail
root=${1:?usage: check-catalogues.sh ROOT}
cd "$root" || exit 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

scripts/update-translations.sh --template "$work/fresh.pot" || fail "the texts could not be extracted"
texts() { msgcat --no-location --no-wrap --sort-output "$1" | grep -v '^"POT-Creation-Date'; }
if ! diff -u <(texts po/encoder-board-tool.pot) <(texts "$work/fresh.pot") >"$work/template.diff"; then
    fail "po/encoder-board-tool.pot is not current: run scripts/update-translations.sh"
    head -40 "$work/template.diff"
fi

while read -r language; do
    [ -n "$language" ] || continue
    catalogue=po/$language.po
    [ -f "$catalogue" ] || { fail "$catalogue is missing"; continue; }
    printf '%s: ' "$language"
    msgfmt --check --statistics -o /dev/null "$catalogue" 2>&1 || fail "$catalogue does not compile or its placeholders differ"
    msgcmp "$catalogue" "$work/fresh.pot" >"$work/cmp" 2>&1 || {
        fail "$catalogue misses texts"
        head -20 "$work/cmp"
    }
    fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$catalogue" | grep -c '^msgid ' || true)
    [ "$fuzzy" -eq 0 ] || fail "$catalogue has $((fuzzy - 1)) fuzzy entries"
    untranslated=$(msgattrib --untranslated --no-obsolete "$catalogue" | grep -c '^msgid ' || true)
    [ "$untranslated" -eq 0 ] || fail "$catalogue has $((untranslated - 1)) untranslated entries"
    msgexec -i "$catalogue" sh -c '
        english=$(printf "%s" "$MSGEXEC_MSGID" | sed -n "1p" | sed "s/[^ ].*//")
        translated=$(cat | sed -n "1p" | sed "s/[^ ].*//")
        [ -z "$MSGEXEC_MSGID" ] || [ "$english" = "$translated" ] ||
            echo "leading blanks differ: $MSGEXEC_MSGID"' >"$work/blanks" 2>&1
    if [ -s "$work/blanks" ]; then
        fail "$catalogue changes leading blanks"
        head -10 "$work/blanks"
    fi
done <po/LINGUAS

if [ $failures -gt 0 ]; then
    echo "$failures problem(s) in the catalogues"
    exit 1
fi
echo "every catalogue is current and whole"
