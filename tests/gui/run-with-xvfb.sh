#!/bin/sh
# Runs a GUI test on a virtual display of its own, so tests need no desktop.
exec "$(dirname "$0")/../support/with-xvfb.sh" --screen 1280x1024x24 "$@"
