#!/usr/bin/env bash
# Installs the Debian packages that a task needs, when any is missing, then checks that every
# program and file the task's steps use is there, so that a gap shows now and not an hour into
# the test run.
# Usage: scripts/install-deps.sh [GROUP...]   (default: test)
#   run       build and run the program (scripts/run.sh)
#   headless  run it on a virtual display and take a screenshot (scripts/run.sh without display)
#   package   build and check the Debian package (scripts/package.sh, tests/package/)
#   test      run, headless, package, and the test suite's own tools (scripts/test.sh)
#   windows   cross-build, package and test the Windows programs (scripts/windows.sh)
# The lab's QEMU guest installs what it needs itself (../shared/lab/setup.sh).
set -euo pipefail

# Each group: the packages it installs, then what its steps run. An entry of the second list
# is a command on the PATH, a file (an absolute path, which may hold wildcards), or
# pkg-config:MODULE.
# GTK's theme draws its check marks and arrows from SVG images: without the SVG image loader
# (librsvg2-common, which apt brings as a recommendation of GTK) they are missing or drawn from
# coarse fallbacks, and the window looks and measures differently.
# libudev tells when boards are plugged in and out; libacl carries a saved file's access control
# list over to the file that replaces it; gettext compiles the catalogues (msgfmt) and keeps
# them current (xgettext, msgmerge: scripts/update-translations.sh).
run=(g++ cmake ninja-build pkg-config libwxgtk3.2-dev libgtk-3-dev libx11-dev libhidapi-dev libudev-dev
    librsvg2-common libacl1-dev gettext)
run_needs=(g++ cmake ninja pkg-config wx-config pkg-config:gtk+-3.0 pkg-config:hidapi-hidraw pkg-config:libudev
    '/usr/lib/*/gdk-pixbuf-2.0/*/loaders/libpixbufloader-svg.so' pkg-config:libacl msgfmt)
headless=(xvfb xauth x11-utils xdotool imagemagick)
headless_needs=(Xvfb xauth mcookie xdotool import convert)
# dpkg-shlibdeps (dpkg-dev) and file compute the package's dependencies; rsvg-convert renders
# the icon's PNGs.
package=(dpkg-dev file librsvg2-bin)
package_needs=(dpkg-buildflags dpkg-shlibdeps dpkg-deb file rsvg-convert cpack)
test_only=(
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the fuzzer and its runtime
    clang libclang-rt-dev
    # accessibility check of the status bar
    python3-pyatspi at-spi2-core dbus-x11
    # checks of the Debian package and of what it installs (man finds its pages)
    lintian desktop-file-utils appstream man-db
    # the window under a real window manager
    openbox
    # udev's daemon, which the lab's guest starts for the tests of boards plugged in and out
    udev
    # the catalogues' checks and the pseudo-language (gettext's tools, AppStream's ITS rules);
    # Python reads a catalogue in the tests of the German window and the French command line
    gettext python3
)
test_only_needs=(
    /usr/include/gtest/gtest.h /usr/include/gmock/gmock.h /usr/include/benchmark/benchmark.h
    clang clang++ '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a'
    dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher
    /usr/lib/python3/dist-packages/pyatspi/__init__.py
    lintian desktop-file-validate appstreamcli man xprop openbox /lib/systemd/systemd-udevd
    xgettext msgmerge msgcmp msgattrib msgexec msgfilter msgen msginit python3
    '/usr/share/gettext*/its/metainfo.its'
)
# The MinGW-w64 cross compiler (posix threads), NSIS for the installer, Wine to run and test
# what was built (with its stand-ins for the Windows fonts), what fetches and builds the
# third-party sources (scripts/windows-libs.sh: dpkg-dev unpacks them, make builds wx), and
# what draws the programs' icon (rsvg-convert, icotool).
windows=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools nsis zip wine wine64 fonts-wine
    xvfb xauth x11-utils xdotool
    cmake ninja-build dpkg-dev make patch googletest librsvg2-bin icoutils gettext
)
windows_needs=(
    x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres
    x86_64-w64-mingw32-objdump makensis zip wine wineboot wineserver
    Xvfb xauth mcookie xdotool
    cmake ninja dpkg-source make patch /usr/src/googletest/CMakeLists.txt rsvg-convert icotool msgfmt
)

# What each group takes in: its own lists and those of the groups it builds on.
declare -A takes=(
    [run]="run" [headless]="headless" [package]="run package" [windows]="windows"
    [test]="run headless package test_only"
)
packages=() needs=()
for group in "${@:-test}"; do
    [ -n "${takes[$group]:-}" ] || {
        echo "usage: $0 [run|headless|package|test|windows]..." >&2
        exit 2
    }
    for list in ${takes[$group]}; do
        declare -n list_packages=$list list_needs=${list}_needs
        packages+=("${list_packages[@]}")
        needs+=("${list_needs[@]}")
        unset -n list_packages list_needs
    done
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    # A package named by two groups is installed once.
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    # apt's and dpkg's own lines only when something went wrong.
    log=$(mktemp)
    if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        rm -f "$log"
        echo "install-deps: installing the packages failed (above, the end of apt's output)" >&2
        exit 1
    fi
    rm -f "$log"
    echo "Installed in $SECONDS s."
fi

absent=()
for need in "${needs[@]}"; do
    case "$need" in
        /*) compgen -G "$need" >/dev/null ;;
        pkg-config:*) pkg-config --exists "${need#pkg-config:}" 2>/dev/null ;;
        *) command -v "$need" >/dev/null ;;
    esac || absent+=("$need")
done
if [ ${#absent[@]} -gt 0 ]; then
    mapfile -t absent < <(printf '%s\n' "${absent[@]}" | sort -u)
    echo "install-deps: still missing after installing the packages of '${*:-test}':" >&2
    printf '  %s\n' "${absent[@]}" >&2
    echo "install-deps: a package for these belongs in its group in $0" >&2
    exit 1
fi
