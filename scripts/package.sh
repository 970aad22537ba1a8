#!/usr/bin/env bash
# Builds the Debian package of the program from the project's install rules, with CPack:
# build-package/encoder-board-tool_VERSION_ARCH.deb. Prints the package's path on standard
# output, and how the build goes on standard error.
# Install it with: sudo apt install ./build-package/encoder-board-tool_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-package
exec 3>&1 1>&2

scripts/install-deps.sh package

# Debian's hardening flags, as its own packages are built. The Release build type brings the
# optimisation; no debug information, which the package would not carry anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# Without precompiled headers: the one build in which every file of the programs reads its
# headers itself, which proves that each includes what it uses.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DENCODERBOARD_BUILD_TESTS=OFF -DENCODERBOARD_BUILD_BENCHMARKS=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
# The programs, the window's and the command line's; their icons, man pages and changelog are
# built with them.
cmake --build "$build" --target encoder-board-tool encoder-board-tool-demo encoder-board-cli

rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
packages=("$build"/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || {
    echo "package.sh: expected one package in $build, found: ${packages[*]}" >&2
    exit 1
}
echo "${packages[0]}" >&3
