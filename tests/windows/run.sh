#!/usr/bin/env bash
# The Windows part of the test command, in five parts that the test command times one by one:
#   libraries  the third-party libraries, built once and cached (scripts/windows-libs.sh)
#   build      the programs, the tests, the installer and the zip, cross-built (scripts/windows.sh)
#   tests      the unit and GUI tests as Windows programs under Wine (GUI tests on virtual
#              displays of their own)
#   installer  the installer under Wine: for the current user and for all users, an upgrade in
#              place, the program running meanwhile, and nothing left after uninstalling
#   e2e        the board path under Wine in the lab's guest (tests/windows/e2e.sh; skipped
#              without the lab)
# Usage: tests/windows/run.sh [PART...]   (default: all five, in this order)
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${ENCODERBOARD_JOBS:-2}

[ $# -gt 0 ] || set -- libraries build tests installer e2e
for part in "$@"; do
    case "$part" in
        libraries) scripts/windows-libs.sh >/dev/null ;;
        build) scripts/windows.sh ;;
        # Two per job: under Wine a test waits more than it computes.
        tests) (cd build-windows && ctest --output-on-failure -j $((2 * jobs))) ;;
        installer) tests/windows/installer.sh build-windows ;;
        e2e) tests/windows/e2e.sh build-windows ;;
        *)
            echo "usage: $0 [libraries|build|tests|installer|e2e]..." >&2
            exit 2
            ;;
    esac
done
