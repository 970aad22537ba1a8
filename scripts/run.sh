#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# Usage: scripts/run.sh [--demo]   (--demo: two simulated boards instead of real hardware)
set -euo pipefail
cd "$(dirname "$0")/.."

headless=false
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || headless=true

# Only what building and running need: the tests and benchmarks are scripts/test.sh's.
groups=(run)
$headless && groups+=(headless)
scripts/install-deps.sh "${groups[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DENCODERBOARD_BUILD_TESTS=OFF -DENCODERBOARD_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build --target encoder-board-tool encoder-board-tool-demo encoder-board-cli

program=build/app/encoder-board-tool
[ "${1:-}" = "--demo" ] && program=build/app/encoder-board-tool-demo

# Linux: the udev rule lets the logged-in user open the board without root.
if [ -d /run/udev ] && [ ! -e /lib/udev/rules.d/70-encoder-board.rules ] && \
   [ ! -e /etc/udev/rules.d/70-encoder-board.rules ]; then
    echo "Installing the udev rule for the board (may ask for your password)."
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo install -m 644 board/udev/70-encoder-board.rules /etc/udev/rules.d/ &&
        $sudo udevadm control --reload-rules && $sudo udevadm trigger --subsystem-match=hidraw ||
        echo "Could not install the udev rule; see README, 'Device access'."
fi

if $headless; then
    echo "No display available: starting the program on a virtual display instead;"
    echo "a screenshot is saved as build/screenshot.png."
    tests/support/with-xvfb.sh --screen 1280x800x24 scripts/screenshot.sh "$program" build/screenshot.png
    exit $?
fi
exec "$program"
