#!/usr/bin/env bash
# The boundary check on a small tree: it names each breach and lets the allowed includes pass.
set -uo pipefail
check=$(dirname "$0")/check-includes.sh
tree=$(mktemp -d) || exit 2
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{model,keys,board,file,frame,app}

# Allowed: wx base and xml in the logic folders, the GUI in frame/ and app/ and the key-event
# file, hidapi in the hidapi platform, GTK in the GTK part of frame/.
printf '#include <wx/string.h>\n#include <wx/xml/xml.h>\n' >"$tree/file/Ok.cpp"
printf '#include <wx/event.h>\n' >"$tree/keys/KeyEvent.cpp"
printf '#include <wx/button.h>\n' >"$tree/frame/Ok.cpp"
printf '#include <wx/frame.h>\n' >"$tree/app/Ok.cpp"
printf '#include <hidapi.h>\n' >"$tree/board/HidapiPlatform.cpp"
printf '#include <gtk/gtk.h>\n' >"$tree/frame/GtkPlatform.cpp"
# Breaches, one of each kind.
printf '// saving\n#include <wx/filedlg.h>\n' >"$tree/file/Dialog.cpp"
printf '#include "hidapi/hidapi.h"\n' >"$tree/board/BoardLink.cpp"
printf '#  include <gdk/gdk.h>\n' >"$tree/app/Look.h"

output=$("$check" "$tree")
status=$?
expected='app/Look.h:1
board/BoardLink.cpp:1
file/Dialog.cpp:2'
found=$(grep -oE '^[a-z]+/[A-Za-z]+\.(cpp|h):[0-9]+' <<<"$output" | sort)
if [ $status -ne 1 ] || [ "$found" != "$expected" ]; then
    echo "the check did not name exactly the three breaches (exit $status):"
    echo "$output"
    exit 1
fi
echo "the check named the three breaches and nothing else"
