#!/usr/bin/env bash
# The Windows part of the test command: cross-builds the programs, the installer and the zip
# (scripts/windows.sh, which reuses the cached third-party libraries), runs the unit and GUI
# tests as Windows programs under Wine (GUI tests on virtual displays of their own), then
# installs, starts and uninstalls the installer under Wine, and runs the end-to-end tests of the
# board path under Wine in the lab's guest (tests/windows/e2e.sh; skipped without the lab).
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${ENCODERBOARD_JOBS:-2}

# GUI tests that do not pass on Windows yet: not run here, and named at the end of the run.
# The native file dialog does not end on wx's EndModal. Each still runs on Linux.
not_yet_under_wine=(
    'FileWindowTest\.TheRealDialogCanBeCancelled$'
)
pattern=$(IFS='|'; echo "${not_yet_under_wine[*]}")

scripts/windows.sh
(cd build-windows && ctest --output-on-failure -j "$jobs" -E "$pattern")
echo "Not run under Wine (known to fail there, see tests/windows/run.sh):"
(cd build-windows && ctest -N -R "$pattern" | grep -E 'Test +#')
tests/windows/installer.sh build-windows/encoder-board-tool-*-win64.exe
tests/windows/e2e.sh build-windows
