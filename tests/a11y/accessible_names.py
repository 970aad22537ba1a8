#!/usr/bin/python3
"""Reads the program's window the way a screen reader does, through AT-SPI.

Usage: accessible_names.py PROGRAM
Starts PROGRAM (the program with its two demo boards, which shows a status text at start) and
waits until it finds, among the accessible objects of the running programs, one of each role and
name in the table below: the status bar with the status text (leading blank included), and a
sample of the channel grid's controls named with their channel. With CHANNEL_ONE_NAME set, the
board's remembered names name channel 1 so, and its controls say that name too. Exits 0 when all
were found."""
import subprocess
import sys
import time

import pyatspi

import remembered_names

ONE = remembered_names.channel_title(1)
# role, the names any one of which will do. The current demo board is the last found,
# "SIM-0002": channel 1 sends Up and Down, channel 16 ctl+Up; channel 3 sends nothing.
EXPECTED = [
    (pyatspi.ROLE_STATUS_BAR, (" Configuration upload complete", " Device OK")),
    (pyatspi.ROLE_PUSH_BUTTON, (ONE + ", UP or ON: Up",)),
    (pyatspi.ROLE_PUSH_BUTTON, (ONE + ", DOWN or OFF: Down",)),
    (pyatspi.ROLE_PUSH_BUTTON, ("Channel 16, UP or ON: ctl+Up",)),
    (pyatspi.ROLE_PUSH_BUTTON, ("Channel 3, UP or ON: not set",)),
    (pyatspi.ROLE_PUSH_BUTTON, (ONE,)),
    (pyatspi.ROLE_COMBO_BOX, (ONE + " function",)),
    (pyatspi.ROLE_COMBO_BOX, ("Channel 16 pulse reduction",)),
    (pyatspi.ROLE_CHECK_BOX, ("Channel 2 phase A only",)),
    (pyatspi.ROLE_CHECK_BOX, ("Channel 16 overrun on",)),
]


def collect(node, found, depth=0):
    """Adds the (role, name) of `node` and everything below it to `found`."""
    if node is None or depth > 40:
        return
    try:
        found.add((node.getRole(), node.name))
        for i in range(node.childCount):
            collect(node.getChildAtIndex(i), found, depth + 1)
    except Exception:  # a node that went away while we walked
        pass


def missing_from(found, expected):
    return [(role, names) for role, names in expected
            if not any((role, name) in found for name in names)]


def read_names(program, environment, expected, what):
    """Starts `program` and waits until its window shows each of `expected`; 0 when it did."""
    proc = subprocess.Popen([program], env=environment)
    try:
        deadline = time.time() + 30
        missing = expected
        while time.time() < deadline:
            found = set()
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                collect(desktop.getChildAtIndex(i), found)
            missing = missing_from(found, expected)
            if not missing:
                print("read through AT-SPI: %d %s as expected" % (len(expected), what))
                return 0
            time.sleep(0.5)
        for role, names in missing:
            print("no accessible %s named %s" % (pyatspi.Role(role), " or ".join(map(repr, names))))
        return 1
    finally:
        proc.terminate()
        proc.wait(timeout=10)


def main():
    return read_names(sys.argv[1], remembered_names.environment(), EXPECTED, "accessible names")


if __name__ == "__main__":
    sys.exit(main())
