#!/usr/bin/env bash
# Makes the pseudo-language's catalogue from the template: each text in the form
# pseudo-translate.sh gives it, compiled and checked as the real catalogues are.
# Usage: make-pseudo-catalogue.sh TEMPLATE.pot OUT.mo
set -euo pipefail
template=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The template leaves its header open: the texts are UTF-8, the language the pseudo-language.
sed -e '/^"Content-Type:/s/charset=CHARSET/charset=UTF-8/' \
    -e 's/^"PO-Revision-Date: .*/"PO-Revision-Date: 2000-01-01 00:00+0000\\n"/' \
    -e 's/^"Last-Translator: .*/"Last-Translator: the tests\\n"/' \
    -e 's/^"Language-Team: .*/"Language-Team: the tests\\n"/' \
    -e 's/^"Language: .*/"Language: qps\\n"/' \
    -e '/^"Plural-Forms:/s/INTEGER/2/; /^"Plural-Forms:/s/EXPRESSION/(n != 1)/' \
    "$template" >"$work/template.pot"
msgen -o "$work/english.po" "$work/template.pot"
msgfilter --keep-header -i "$work/english.po" -o "$work/pseudo.po" "$here/pseudo-translate.sh"
mkdir -p "$(dirname "$out")"
msgfmt --check -o "$out" "$work/pseudo.po"
