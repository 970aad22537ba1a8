#!/usr/bin/env bash
# Keeps the catalogues current: extracts every text a person reads from the programs' sources,
# the desktop entry and the AppStream metadata into the template po/encoder-board-tool.pot, then
# merges the template into each catalogue of po/LINGUAS. A new or changed text comes out
# untranslated or fuzzy there, for a translator to settle (the catalogue check fails until then).
# Usage: scripts/update-translations.sh             update the template and the catalogues
#        scripts/update-translations.sh --template FILE   only extract the template into FILE
set -euo pipefail
cd "$(dirname "$0")/.."

template=po/encoder-board-tool.pot
merge=1
if [ "${1:-}" = "--template" ]; then
    template=${2:?usage: $0 [--template FILE]}
    merge=0
fi

# The calls that mark or look up a text: the toolkit's own and those of texts/Translate.h.
keywords=(
    --keyword=_ --keyword=wxTRANSLATE --keyword=wxPLURAL:1,2
    --keyword=wxGETTEXT_IN_CONTEXT:1c,2 --keyword=wxTRANSLATE_IN_CONTEXT:1c,2
    --keyword=wxGETTEXT_IN_CONTEXT_PLURAL:1c,2,3
    --keyword=Tr --keyword=TrWx --keyword=TrPluralWx:1,2
    --keyword=Format --keyword=FormatWx --keyword=FormatPlural:1,2 --keyword=FormatPluralWx:1,2
)
# A text with placeholders is a format: a translation must keep them (msgfmt --check).
flags=(
    --flag=Format:1:c-format --flag=FormatWx:1:c-format
    --flag=FormatPlural:1:c-format --flag=FormatPlural:2:c-format
    --flag=FormatPluralWx:1:c-format --flag=FormatPluralWx:2:c-format
)
# The programs' sources; the tests and the virtual board (a developer's tool) speak English only.
# Found without git, which a source tree need not have; build folders are left out.
mapfile -t sources < <(find . \( -path ./tests -o -path ./tools -o -path './build*' -o -path './.*' \) \
    -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print | sed 's|^\./||' | LC_ALL=C sort)
common=(--from-code=UTF-8 --add-comments=TRANSLATORS: --width=100
    --package-name=encoder-board-tool --msgid-bugs-address=https://encoderboardtool.org)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xgettext "${common[@]}" -L C++ "${keywords[@]}" "${flags[@]}" -o "$work/code.pot" "${sources[@]}"
xgettext "${common[@]}" -L Desktop -o "$work/desktop.pot" \
    packaging/desktop/org.encoderboardtool.EncoderBoardTool.desktop.in
its=$(ls /usr/share/gettext*/its/metainfo.its | head -1)
xgettext "${common[@]}" --its="$its" -o "$work/metainfo.pot" \
    packaging/desktop/org.encoderboardtool.EncoderBoardTool.metainfo.xml.in
msgcat --width=100 --use-first -o "$work/all.pot" "$work/code.pot" "$work/desktop.pot" \
    "$work/metainfo.pot"
# Only the texts count: a template whose texts did not change is left as it is.
if [ -f "$template" ] && [ "$(grep -v '^"POT-Creation-Date' "$template")" = \
    "$(grep -v '^"POT-Creation-Date' "$work/all.pot")" ]; then
    :
else
    cp "$work/all.pot" "$template"
fi
[ $merge -eq 1 ] || exit 0

while read -r language; do
    [ -n "$language" ] || continue
    catalogue=po/$language.po
    if [ -f "$catalogue" ]; then
        msgmerge --quiet --update --backup=none --width=100 "$catalogue" "$template"
        # Texts no longer in the program go.
        msgattrib --no-obsolete --width=100 -o "$catalogue" "$catalogue"
    else
        msginit --no-translator --locale="$language" --width=100 -i "$template" -o "$catalogue"
    fi
    printf '%s: ' "$language"
    msgfmt --check --statistics -o /dev/null "$catalogue"
done <po/LINGUAS
