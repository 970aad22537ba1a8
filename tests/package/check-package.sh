#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it: first what it holds, then, as
# root, what installing and purging it does to a machine.
# Usage: tests/package/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

started=$(date +%s)
deb=$(scripts/package.sh)
echo "package: $deb, $(du -k "$deb" | cut -f1) KB, built in $(($(date +%s) - started)) s"
tests/package/check-contents.sh "$deb"
tests/package/check-install.sh "$deb"
echo "package checks done in $(($(date +%s) - started)) s"
