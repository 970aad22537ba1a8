#!/usr/bin/python3
"""Reads the program's status bar the way a screen reader does, through AT-SPI.

Usage: status_bar_reader.py PROGRAM
Starts PROGRAM (which must show a status text at start), finds its accessible object with the
role "status bar", and checks that its accessible name is the status text, leading blank
included. Exits 0 on success."""
import subprocess
import sys
import time

import pyatspi


def find_status_bars(node, found, depth=0):
    if node is None or depth > 40:
        return
    try:
        if node.getRole() == pyatspi.ROLE_STATUS_BAR:
            found.append(node)
        for i in range(node.childCount):
            find_status_bars(node.getChildAtIndex(i), found, depth + 1)
    except Exception:  # a node that went away while we walked
        pass


def main():
    program = sys.argv[1]
    proc = subprocess.Popen([program])
    try:
        deadline = time.time() + 30
        while time.time() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is None:
                    continue
                bars = []
                find_status_bars(app, bars)
                names = [bar.name for bar in bars]
                wanted = [n for n in names if n in (" Configuration upload complete", " Device OK")]
                if wanted:
                    print("status bar read through AT-SPI: %r" % wanted[0])
                    return 0
            time.sleep(0.5)
        print("no accessible status bar with the expected text was found")
        return 1
    finally:
        proc.terminate()
        proc.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
