#!/usr/bin/env bash
# The folders' boundaries, checked on the program's sources under ROOT (tests may reach below the
# seams on purpose and are not checked):
#   - only app/ and frame/ (and the key-event files of keys/) use wx's GUI: elsewhere a wx
#     header must be one of wxBase or wxXml (cli/, the command line program, included);
#   - only the hidapi platform of board/ includes hidapi.h;
#   - only the GTK part of frame/ (its platform/*Gtk.cpp files) includes GTK (or GDK, ATK);
#   - each folder includes only its own headers and those of the folders below it (the table
#     `may_include`); frame/platform/, the window's seams to toolkit and system, counts as a folder
#     of its own below the rest of frame/. tools/ (the virtual board) takes the model and the file format, the two it
#     needs to load and save a board's image, and nothing of the board link or the window.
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
done < <(sources texts model keys board file sheet cli tools | grep -v '^keys/KeyEvent[A-Za-z]*\.cpp$' |
    xargs -r grep -nE '^\s*#\s*include\s*[<"]wx/' |
    grep -vE "^[^:]+:[0-9]+:\s*#\s*include\s*[<\"]wx/($base_headers)\.h[>\"]")

while IFS= read -r hit; do
    breach "$(cut -d: -f1,2 <<<"$hit")" "hidapi.h outside the hidapi platform (board/HidapiPlatform*)"
done < <(sources model keys board file sheet cli frame app tools | grep -v '^board/HidapiPlatform' |
    xargs -r grep -nE '^\s*#\s*include\s*[<"](hidapi/)?hidapi\.h[>"]')

while IFS= read -r hit; do
    breach "$(cut -d: -f1,2 <<<"$hit")" "GTK outside the GTK part of frame/ (frame/platform/*Gtk.cpp)"
done < <(sources model keys board file sheet cli frame app tools | grep -vE '^frame/platform/[A-Za-z]+Gtk\.cpp$' |
    xargs -r grep -nE '^\s*#\s*include\s*[<"](gtk|gdk|atk)/')

# Each folder, and the folders of ours it may include besides its own.
declare -A may_include=(
    [texts]=''
    [model]=''
    [keys]='model texts'
    [board]='model texts'
    [file]='model keys texts'
    [sheet]='model keys texts'
    [frame/platform]='model keys texts'
    [frame]='frame/platform model keys board file sheet texts'
    [app]='frame model keys board file sheet texts'
    [cli]='model keys board file sheet texts'
    [tools]='model file texts'
)
ours=$(tr ' ' '|' <<<"${!may_include[*]}")

# A header of ours is named from the root ("model/ConfigImage.h"); a relative "../" name is
# taken as the folder it reaches.
include_of_ours='^(((frame/platform|[a-z]+)/)[^:]*:[0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\.\.?/)*(frame/platform/|[a-z]+/)'
while IFS= read -r hit; do
    [[ $hit =~ $include_of_ours ]] || continue
    from=${BASH_REMATCH[3]} to=${BASH_REMATCH[5]%/}
    [ "$to" = "$from" ] && continue
    [[ " ${may_include[$from]} " == *" $to "* ]] && continue
    breach "${BASH_REMATCH[1]}" "$from/ includes $to/ (it may include: $from${may_include[$from]:+ ${may_include[$from]}})"
done < <(sources texts model keys board file sheet frame app cli tools |
    xargs -r grep -nE "^\s*#\s*include\s*[<\"](\.\.?/)*($ours)/")

if [ $breaches -gt 0 ]; then
    echo "$breaches include(s) cross a folder's boundary"
    exit 1
fi
echo "every include keeps to its folder's boundary"
