#!/usr/bin/env bash
# The boundary check on a small tree: it names each planted breach and lets the allowed includes
# pass.
set -uo pipefail
check=$(dirname "$0")/check-includes.sh
tree=$(mktemp -d) || exit 2
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{model,keys,board,file,frame/platform,app,cli,tools/virtual-board}

# Allowed: wx base and xml in the logic folders, the GUI in frame/ and app/ and the key-event
# file, hidapi in the hidapi platform, GTK in the GTK part of frame/.
printf '#include <wx/string.h>\n#include <wx/xml/xml.h>\n' >"$tree/file/Ok.cpp"
printf '#include <wx/event.h>\n' >"$tree/keys/KeyEventMsw.cpp"
printf '#include <wx/button.h>\n' >"$tree/frame/Ok.cpp"
printf '#include <wx/frame.h>\n' >"$tree/app/Ok.cpp"
printf '#include <hidapi.h>\n' >"$tree/board/HidapiPlatform.cpp"
printf '#include <gtk/gtk.h>\n#include "frame/platform/Toolkit.h"\n' >"$tree/frame/platform/ToolkitGtk.cpp"
# Allowed: each folder its own headers and those of the folders below it.
printf '#include "model/History.h"\n' >"$tree/model/Ok.cpp"
printf '#include "keys/KeyTables.h"\n#include "model/ConfigImage.h"\n' >"$tree/keys/Ok.cpp"
printf '#include "board/ReportMap.h"\n#include "model/ConfigImage.h"\n' >"$tree/board/Ok.cpp"
printf '#include "keys/KeyLabel.h"\n#include "model/ConfigImage.h"\n' >>"$tree/file/Ok.cpp"
printf '#include "board/BoardLink.h"\n#include "file/ConfigFile.h"\n#include "keys/KeyLabel.h"\n#include "frame/platform/Toolkit.h"\n' >>"$tree/frame/Ok.cpp"
printf '#include "frame/ZUV_IrudFrm.h"\n#include "board/DemoBoards.h"\n' >>"$tree/app/Ok.cpp"
printf '#include "tools/virtual-board/Options.h"\n#include "file/ConfigFile.h"\n#include "model/ConfigImage.h"\n' >"$tree/tools/virtual-board/Ok.cpp"
printf '#include <wx/init.h>\n#include "board/BoardLink.h"\n#include "file/Backups.h"\n#include "keys/ChannelNames.h"\n' >"$tree/cli/Ok.cpp"
# Breaches, one of each kind.
printf '// saving\n#include <wx/filedlg.h>\n' >"$tree/file/Dialog.cpp"
printf '#include "hidapi/hidapi.h"\n' >"$tree/board/BoardLink.cpp"
printf '#  include <gdk/gdk.h>\n' >"$tree/app/Look.h"
# Breaches of the folder order: upwards, sideways, and by a relative or angled name.
printf '#include "model/ConfigImage.h"\n#include "frame/ControlIds.h"\n' >"$tree/model/Image.cpp"
printf '#include <file/FileNames.h>\n' >"$tree/board/Names.cpp"
printf '#include "board/BoardLink.h"\n' >"$tree/file/Link.cpp"
printf '#include "../frame/ControlIds.h"\n' >"$tree/keys/Ids.h"
printf '#include "app/CommandLine.h"\n' >"$tree/frame/Line.cpp"
printf '#include "frame/KeyGrid.h"\n' >"$tree/frame/platform/ToolkitMsw.cpp"
printf '#include "board/BoardLink.h"\n' >"$tree/tools/virtual-board/Link.cpp"
printf '#include "frame/KeyNames.h"\n' >"$tree/cli/Names.cpp"
printf '#include <wx/app.h>\n' >"$tree/cli/Gui.cpp"

output=$("$check" "$tree")
status=$?
expected='app/Look.h:1
board/BoardLink.cpp:1
board/Names.cpp:1
cli/Gui.cpp:1
cli/Names.cpp:1
file/Dialog.cpp:2
file/Link.cpp:1
frame/Line.cpp:1
frame/platform/ToolkitMsw.cpp:1
keys/Ids.h:1
model/Image.cpp:2
tools/virtual-board/Link.cpp:1'
found=$(grep -oE '^[a-z/-]+/[A-Za-z]+\.(cpp|h):[0-9]+' <<<"$output" | sort)
if [ $status -ne 1 ] || [ "$found" != "$expected" ]; then
    echo "the check did not name exactly the planted breaches (exit $status):"
    echo "$output"
    exit 1
fi
echo "the check named the planted breaches and nothing else"
