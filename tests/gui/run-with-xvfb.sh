#!/bin/sh
# Runs a GUI test on a virtual display of its own, so tests need no desktop.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
