#!/usr/bin/env bash
# Installs the Debian packages that a task needs, when any is missing.
# Usage: scripts/install-deps.sh [GROUP...]   (default: test, which is everything)
#   run       build and run the program (scripts/run.sh)
#   headless  run it on a virtual display and take a screenshot (scripts/run.sh without display)
#   package   build the Debian package (scripts/package.sh)
#   test      all of the above, and the test suite's tools (scripts/test.sh)
#   windows   cross-build, package and test the Windows programs (scripts/windows.sh)
set -euo pipefail

run=(g++ cmake ninja-build pkg-config libwxgtk3.2-dev libgtk-3-dev libhidapi-dev)
headless=(xvfb xauth x11-utils xdotool imagemagick)
# dpkg-shlibdeps (dpkg-dev) and file compute the package's dependencies; rsvg-convert renders
# the icon's PNGs.
package=(dpkg-dev file librsvg2-bin)
test_only=(
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    # accessibility check of the status bar
    python3-pyatspi at-spi2-core dbus-x11
    # checks of the Debian package and of what it installs
    lintian desktop-file-utils appstream
)
# The MinGW-w64 cross compiler (posix threads), NSIS for the installer, Wine to run and test
# what was built (with its stand-ins for the Windows fonts), and what fetches and builds the
# third-party sources (scripts/windows-libs.sh).
windows=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools nsis zip wine wine64 fonts-wine xvfb xauth x11-utils
    xdotool
    cmake ninja-build dpkg-dev patch googletest
)

packages=()
for group in "${@:-test}"; do
    case "$group" in
        run) packages+=("${run[@]}") ;;
        headless) packages+=("${headless[@]}") ;;
        package) packages+=("${run[@]}" "${package[@]}") ;;
        windows) packages+=("${windows[@]}") ;;
        test) packages+=("${run[@]}" "${headless[@]}" "${package[@]}" "${test_only[@]}") ;;
        *)
            echo "usage: $0 [run|headless|package|test|windows]..." >&2
            exit 2
            ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
# A package named by two groups is installed once.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
