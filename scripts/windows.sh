#!/usr/bin/env bash
# Builds the Windows x64 programs on Debian with the MinGW-w64 cross compiler, then the
# installer and the portable zip, all into build-windows/:
#   build-windows/app/encoder-board-tool.exe, build-windows/app/encoder-board-tool-demo.exe,
#   build-windows/cli/encoder-board-cli.exe
#   build-windows/encoder-board-tool-1.7-win64.exe (installer), ...-win64.zip (portable)
# Installs the Debian packages it needs; the third-party libraries are built once and cached
# (scripts/windows-libs.sh).
# Usage: scripts/windows.sh [--no-package]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${ENCODERBOARD_JOBS:-2}
package=yes
case "${1:-}" in
    "") ;;
    --no-package) package=no ;;
    *) echo "usage: $0 [--no-package]" >&2; exit 2 ;;
esac

scripts/install-deps.sh windows
# Its failure ends this script too: it has named the library and its log.
libraries=$(scripts/windows-libs.sh) || exit 1
mapfile -t prefixes <<<"$libraries"
wx=$(printf '%s\n' "${prefixes[@]}" | grep '/wx-')
# wx-config names the folder it was built for, and bin/ links to it there: the one in the
# cache, told where the cache is now, serves a copied cache as well.
wx_config=$(find "$wx/lib/wx/config" -type f | head -1)
# The benchmarks, where the cache has their library (scripts/test.sh runs them under Wine).
benchmarks=OFF
if printf '%s\n' "${prefixes[@]}" | grep -q '/benchmark-'; then benchmarks=ON; fi

prefix_list=$(IFS=';'; echo "${prefixes[*]}")
nice -n 10 cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=packaging/windows/toolchain-x86_64-w64-mingw32.cmake \
    -DENCODERBOARD_WINDOWS_PREFIXES="$prefix_list" \
    -DwxWidgets_CONFIG_EXECUTABLE="$wx_config" -DwxWidgets_CONFIG_OPTIONS="--prefix=$wx" \
    -DENCODERBOARD_BUILD_TESTS=ON -DENCODERBOARD_BUILD_BENCHMARKS=$benchmarks >/dev/null
nice -n 10 cmake --build build-windows -j "$jobs"

# Only Windows' own DLLs may be needed: anything else would be missing on a user's machine.
for program in build-windows/app/*.exe build-windows/cli/*.exe; do
    tests/support/check-windows-imports.sh "$program"
done

if [ "$package" = yes ]; then
    (cd build-windows && nice -n 10 cpack -C Release >/dev/null)
    ls -l build-windows/encoder-board-tool-*-win64.{exe,zip}
fi
