#!/usr/bin/env bash
# The folders' boundaries, checked on the program's sources under ROOT (tests may reach below the
# seams on purpose and are not checked):
#   - only app/ and frame/ (and the one key-event file of keys/) use wx's GUI: elsewhere a wx
#     header must be one of wxBase or wxXml;
#   - only the hidapi platform of board/ includes hidapi.h;
#   - only the GTK part of frame/ includes GTK (or GDK, ATK).
# Prints each breach as FILE:LINE: what, and exits 1 if there is any.
# Usage: check-includes.sh ROOT
set -uo pipefail
root=${1:?usage: check-includes.sh ROOT}
cd "$root" || exit 2

# wxBase and wxXml headers the logic folders may use.
base_headers='string|intl|log|mstream|sstream|stream|wfstream|txtstrm|file|ffile|filename|dir|strconv|arrstr|buffer|datetime|defs|init|thread|tokenzr|translation|stdpaths|uri|xml/xml'

breaches=0
breach() {
    echo "$1: $2"
    breaches=$((breaches + 1))
}

sources() {
    find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort
}

while IFS= read -r hit; do
    breach "$(cut -d: -f1,2 <<<"$hit")" "a wx GUI header outside app/ and frame/ (link wxBase and wxXml only)"
done < <(sources model keys board file tools | grep -v '^keys/KeyEvent\.cpp$' |
    xargs -r grep -nE '^\s*#\s*include\s*[<"]wx/' |
    grep -vE "^[^:]+:[0-9]+:\s*#\s*include\s*[<\"]wx/($base_headers)\.h[>\"]")

while IFS= read -r hit; do
    breach "$(cut -d: -f1,2 <<<"$hit")" "hidapi.h outside the hidapi platform (board/HidapiPlatform*)"
done < <(sources model keys board file frame app tools | grep -v '^board/HidapiPlatform' |
    xargs -r grep -nE '^\s*#\s*include\s*[<"](hidapi/)?hidapi\.h[>"]')

while IFS= read -r hit; do
    breach "$(cut -d: -f1,2 <<<"$hit")" "GTK outside the GTK part of frame/ (frame/GtkPlatform*)"
done < <(sources model keys board file frame app tools | grep -v '^frame/GtkPlatform' |
    xargs -r grep -nE '^\s*#\s*include\s*[<"](gtk|gdk|atk)/')

if [ $breaches -gt 0 ]; then
    echo "$breaches include(s) cross a folder's boundary"
    exit 1
fi
echo "every include keeps to its folder's boundary"
