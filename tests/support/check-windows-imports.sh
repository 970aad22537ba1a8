#!/usr/bin/env bash
# Fails when a Windows program imports a DLL that Windows does not ship (MinGW's runtime DLLs,
# for instance), and lists what it imports.
# Usage: check-windows-imports.sh PROGRAM.exe
set -euo pipefail
program=${1:?usage: $0 PROGRAM.exe}
mapfile -t dlls < <(x86_64-w64-mingw32-objdump -p "$program" |
    awk '/DLL Name:/ {print tolower($3)}' | sort -u)
# Windows' own: the Win32 API sets and the system DLLs a wx program and hidapi use, and the print
# spooler's winspool.drv, which wx's printing imports under that name.
system='^((api-ms-win-.*|kernel32|user32|gdi32|comdlg32|comctl32|shell32|shlwapi|ole32|oleaut32|uuid|advapi32|winspool|winmm|version|rpcrt4|ws2_32|uxtheme|oleacc|msvcrt|ucrtbase|hid|setupapi|cfgmgr32|imm32|dwmapi|usp10|msimg32|bcrypt|crypt32|secur32|gdiplus|d2d1|dwrite|windowscodecs)\.dll|winspool\.drv)$'
foreign=()
for dll in "${dlls[@]}"; do
    [[ $dll =~ $system ]] || foreign+=("$dll")
done
echo "$(basename "$program") imports: ${dlls[*]}"
if [ ${#foreign[@]} -gt 0 ]; then
    echo "$(basename "$program") needs DLLs that Windows does not ship: ${foreign[*]}" >&2
    exit 1
fi
