#!/usr/bin/python3
"""Reads the Test page's list of key presses the way a screen reader does, through AT-SPI.

Usage: test_page_rows.py PROGRAM
Starts PROGRAM (the program with its two demo boards), shows the Test page by selecting its tab,
presses the key Up, which the current demo board ("SIM-0002") sends from channel 1's UP or ON, and
checks that the toolkit told assistive technology of a new row in the page's list and that the row's
cells read the time, the keystroke and the channel that sends it, with its name when
CHANNEL_ONE_NAME names it. Exits 0 when all of that held."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import remembered_names

TABLE_ROLES = (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE)
KEY_UP = 0xFF52  # the X keysym of the arrow key Up
EXPECTED_ROW = (re.compile(r"\d\d:\d\d:\d\d\.\d\d\d$"), "Up",
                remembered_names.slot_name(1, "UP or ON"))
# Events by which a screen reader hears of a new row.
NEW_ROW_EVENTS = ("object:row-inserted", "object:children-changed:add")


def find(node, wanted, depth=0):
    """The first accessible at or below `node` for which `wanted` is true, or None."""
    if node is None or depth > 40:
        return None
    try:
        if wanted(node):
            return node
        for i in range(node.childCount):
            hit = find(node.getChildAtIndex(i), wanted, depth + 1)
            if hit is not None:
                return hit
    except Exception:  # a node that went away while we walked
        pass
    return None


def find_on_desktop(wanted):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        hit = find(desktop.getChildAtIndex(i), wanted)
        if hit is not None:
            return hit
    return None


def wait_for(what, wanted, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        hit = find_on_desktop(wanted)
        if hit is not None:
            return hit
        time.sleep(0.3)
    raise RuntimeError("no accessible " + what)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def rows_of(table):
    """The rows of `table` as the texts of their cells, top row first."""
    cells = table.queryTable()
    return [tuple(cells.getAccessibleAt(r, c).name for c in range(cells.nColumns))
            for r in range(cells.nRows)]


def matches(row):
    return len(row) == 3 and all(
        e.match(cell) if hasattr(e, "match") else e == cell for e, cell in zip(EXPECTED_ROW, row))


def main():
    proc = subprocess.Popen([sys.argv[1]], env=remembered_names.environment())
    try:
        tab = wait_for("page tab \"Test\"", lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB and
                       n.name == "Test")
        tab.parent.querySelection().selectChild(tab.getIndexInParent())
        table = wait_for("list of key presses on the Test page",
                         lambda n: n.getRole() in TABLE_ROLES and showing(n))
        if rows_of(table):
            print("the list was not empty at start: %r" % rows_of(table))
            return 1

        announced = []

        def on_event(event):
            if event.source is not None and event.source.getRole() in TABLE_ROLES:
                announced.append(event.type)

        loop = GLib.MainLoop()
        pyatspi.Registry.registerEventListener(on_event, *NEW_ROW_EVENTS)
        GLib.timeout_add(300, lambda: pyatspi.Registry.generateKeyboardEvent(
            KEY_UP, None, pyatspi.KEY_SYM) and False)
        deadline = time.time() + 15

        def check():
            if (announced and rows_of(table)) or time.time() > deadline:
                loop.quit()
                return False
            return True

        GLib.timeout_add(200, check)
        loop.run()
        pyatspi.Registry.deregisterEventListener(on_event, *NEW_ROW_EVENTS)

        rows = rows_of(table)
        failures = []
        if not announced:
            failures.append("no event told of a new row in the list")
        if len(rows) != 1 or not matches(rows[0]):
            failures.append("the list reads %r, not one row of the time, 'Up' and %r" %
                            (rows, EXPECTED_ROW[2]))
        for failure in failures:
            print(failure)
        if not failures:
            print("read through AT-SPI: the new row %r, announced by %s" %
                  (rows[0], ", ".join(sorted(set(announced)))))
        return 1 if failures else 0
    finally:
        proc.terminate()
        proc.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
