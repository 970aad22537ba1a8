#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own: installed silently (/S), the
# installed program starts and shows its window, the Start-menu entries and the "Apps & features"
# entry are there; the uninstaller, run silently, removes all of it.
# Usage: installer.sh INSTALLER.exe
set -euo pipefail
installer=$(realpath "${1:?usage: $0 INSTALLER.exe}")
support=$(cd "$(dirname "$0")/../support" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/installer-test.XXXXXX")
export WINEPREFIX=$work/prefix
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

title="Keyboard Configuration Utility"
folder="$WINEPREFIX/drive_c/Program Files/Encoder Board Configuration Tool"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\EncoderBoardTool'
fail() { echo "installer: $*" >&2; exit 1; }
registered() { "$support/with-wine.sh" reg query "$key" /v UninstallString >/dev/null 2>&1; }

"$support/with-wine.sh" "$installer" /S
wineserver --wait
[ -f "$folder/encoder-board-tool.exe" ] || fail "no program in $folder"
[ -f "$folder/encoder-board-tool-demo.exe" ] || fail "no demo program in $folder"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller in $folder"
# The Start menu of all users when installed as an administrator, else the user's own.
menu_entries() { find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/*' -name '*.lnk' -print; }
[ -n "$(menu_entries)" ] || fail "no Start-menu entry"
echo "Start menu: $(menu_entries | sed 's|.*/Start Menu/Programs/||' | paste -sd ';')"
registered || fail "no uninstaller registered under $key"
echo "installed: $(cd "$folder" && echo *)"

# The installed program, started as the Start menu would, shows its window.
"$support/with-xvfb.sh" sh -c '
    "$1" "$2" &
    window=$(timeout 120 xdotool search --sync --name "$3" | head -n 1)
    [ -n "$window" ] || { echo "installer: the installed program showed no window" >&2; exit 1; }
    echo "window: $(xdotool getwindowname "$window")"' \
    sh "$support/with-wine.sh" "$folder/encoder-board-tool.exe" "$title"
wineserver -k
wineserver --wait

"$support/with-wine.sh" "$folder/Uninstall.exe" /S
wineserver --wait  # the uninstaller runs on from a copy of itself
[ ! -e "$folder" ] || fail "left behind: $(find "$folder")"
[ -z "$(menu_entries)" ] || fail "Start-menu entries left behind: $(menu_entries)"
! registered || fail "still registered under $key"
echo "uninstalled: nothing left behind"
