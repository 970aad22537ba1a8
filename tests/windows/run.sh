#!/usr/bin/env bash
# The Windows part of the test command: cross-builds the programs, the installer and the zip
# (scripts/windows.sh, which reuses the cached third-party libraries), runs the unit and GUI
# tests as Windows programs under Wine (GUI tests on virtual displays of their own), then
# installs, starts and uninstalls the installer under Wine, and runs the end-to-end tests of the
# board path under Wine in the lab's guest (tests/windows/e2e.sh; skipped without the lab).
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${ENCODERBOARD_JOBS:-2}

scripts/windows.sh
(cd build-windows && ctest --output-on-failure -j "$jobs")
tests/windows/installer.sh build-windows/encoder-board-tool-*-win64.exe
tests/windows/e2e.sh build-windows
