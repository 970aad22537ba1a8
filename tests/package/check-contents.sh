#!/usr/bin/env bash
# Checks a Debian package of the program without installing it: lintian (an error, or a warning
# that the package does not explain in its overrides, fails), the desktop entry and AppStream
# validators on the files it installs, the names that tie those files together, and that it
# holds the two programs and their files and nothing else, and names the project's licence.
# Usage: check-contents.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "-- lintian"
lintian --fail-on error,warning --info --display-info "$deb" || fail "lintian"

echo "-- control fields"
name=$(dpkg-deb -f "$deb" Package)
version=$(sed -n 's/^project(EncoderBoardTool VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    fail "version $(dpkg-deb -f "$deb" Version), the project's is $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Computed from the programs' libraries, so it names the toolkit and hidapi.
for library in libwxgtk3.2 libhidapi-hidraw0 libc6; do
    grep -q "$library" <<<"$depends" || fail "Depends does not name $library"
done

echo "-- files"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
(cd "$work/root" && find . -type f -o -type l) | sed 's|^\.||' | sort >"$work/files"
# Anything else (a test or benchmark program, the virtual board) does not belong in the package.
allowed='^(/usr/bin/encoder-board-(tool(-demo)?|cli)|/lib/udev/rules\.d/70-encoder-board\.rules'
allowed+='|/usr/share/applications/[^/]+\.desktop|/usr/share/metainfo/[^/]+\.metainfo\.xml'
allowed+='|/usr/share/icons/hicolor/(scalable/apps/[^/]+\.svg|[0-9]+x[0-9]+/apps/[^/]+\.png)'
allowed+='|/usr/share/man/man1/encoder-board-(tool(-demo)?|cli)\.1\.gz'
allowed+='|/usr/share/locale/[a-z]{2,3}(_[A-Z]{2})?/LC_MESSAGES/encoder-board-tool\.mo'
allowed+="|/usr/share/doc/$name/(copyright|changelog\.gz|README\.md\.gz)|/usr/share/lintian/overrides/$name)\$"
unexpected=$(grep -Ev "$allowed" "$work/files" || true)
[ -z "$unexpected" ] || fail "files that do not belong in the package: $unexpected"
for program in encoder-board-tool encoder-board-tool-demo encoder-board-cli; do
    [ -x "$work/root/usr/bin/$program" ] || fail "/usr/bin/$program missing"
    gzip -t "$work/root/usr/share/man/man1/$program.1.gz" 2>/dev/null ||
        fail "man page of $program missing or not gzipped"
done
cmp -s "$root/board/udev/70-encoder-board.rules" "$work/root/lib/udev/rules.d/70-encoder-board.rules" ||
    fail "the udev rule is not board/udev/70-encoder-board.rules"

echo "-- copyright"
# The project's licence, MIT, with the copyright line and text of LICENSE in Debian's format.
copyright=$work/root/usr/share/doc/$name/copyright
grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$root/LICENSE")" "$copyright" ||
    fail "the copyright file does not carry LICENSE's copyright line"
awk 'previous == "" && $0 == "License: MIT" {text = 1; previous = $0; next}
     text && $0 == "" {text = 0}
     text {sub(/^ /, ""); if ($0 == ".") $0 = ""; print}
     {previous = $0}' "$copyright" | diff <(tail -n +5 "$root/LICENSE") - >/dev/null ||
    fail "the copyright file's MIT licence is not the text of LICENSE"

echo "-- desktop entry, icons, AppStream metadata"
desktops=("$work/root/usr/share/applications/"*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "not exactly one desktop entry"
desktop=${desktops[0]}
app_id=$(basename "$desktop" .desktop)
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
grep -qx "Exec=encoder-board-tool" "$desktop" || fail "the desktop entry does not start encoder-board-tool"
# Each language of the catalogues: its catalogue, and the menu entry's and the metadata's name
# and summary in it.
metainfo=$work/root/usr/share/metainfo/$app_id.metainfo.xml
while read -r language; do
    [ -n "$language" ] || continue
    [ -f "$work/root/usr/share/locale/$language/LC_MESSAGES/encoder-board-tool.mo" ] ||
        fail "the $language catalogue is not in the package"
    for field in Name Comment; do
        grep -q "^$field\[$language\]=" "$desktop" || fail "the desktop entry has no $field[$language]"
    done
    for element in name summary; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
            fail "the metadata has no $element in $language"
    done
done <"$root/po/LINGUAS"
icons=$work/root/usr/share/icons/hicolor
[ -f "$icons/scalable/apps/$app_id.svg" ] || fail "no scalable icon $app_id.svg"
for size in 16 32 48 256; do
    file "$icons/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size," ||
        fail "no ${size}x${size} PNG icon $app_id.png"
done
metainfo=$work/root/usr/share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metadata does not launch $app_id.desktop"
    grep -q "<modalias>usb:v04D8pFE7A\*</modalias>" "$metainfo" ||
        fail "the metadata does not name the board's USB ids"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
    grep -q "<project_license>MIT</project_license>" "$metainfo" ||
        fail "the metadata does not name the MIT licence"
else
    fail "no AppStream metadata $app_id.metainfo.xml"
fi

echo "-- maintainer scripts"
# A udevadm that records its calls and fails: the scripts must call it only where udev runs,
# and must succeed anyway.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$*" >>"%s"\nexit 1\n' "$work/udevadm-calls" >"$work/bin/udevadm"
chmod +x "$work/bin/udevadm"
if [ -d /run/udev/control ] || [ -S /run/udev/control ]; then expected=2; else expected=0; fi
for call in "postinst configure" "postrm remove"; do
    read -r script action <<<"$call"
    : >"$work/udevadm-calls"
    PATH="$work/bin:$PATH" sh "$work/control/$script" "$action" || fail "$call failed"
    calls=$(wc -l <"$work/udevadm-calls")
    [ "$calls" -eq "$expected" ] || fail "$call called udevadm $calls times, expected $expected"
done

[ "$failures" -eq 0 ] || exit 1
echo "the package holds what it should"
