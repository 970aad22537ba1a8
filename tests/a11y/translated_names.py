#!/usr/bin/python3
"""Reads the window in German the way a screen reader does, through AT-SPI.

Usage: translated_names.py PROGRAM
Starts PROGRAM (the program with its two demo boards) under LANGUAGE=de and waits until it finds,
among the accessible objects of the running programs, the status bar saying its first outcome in
German and a sample of the window's controls named in German: each name is the German catalogue's
translation of the English text (LOCALE_DIR: the build's catalogues), and differs from it. Exits 0
when all were found."""
import gettext
import os
import subprocess
import sys
import time

import pyatspi

from accessible_names import collect

LANGUAGE = "de"
catalogue = gettext.translation("encoder-board-tool", localedir=os.environ["LOCALE_DIR"],
                                languages=[LANGUAGE])
_ = catalogue.gettext

# role, the English texts any one of which will do.
ENGLISH = [
    (pyatspi.ROLE_STATUS_BAR, (" Configuration upload complete", " Device OK")),
    (pyatspi.ROLE_PUSH_BUTTON, ("Get",)),
    (pyatspi.ROLE_PUSH_BUTTON, ("Put",)),
    (pyatspi.ROLE_PUSH_BUTTON, ("Enumerate",)),
    (pyatspi.ROLE_PAGE_TAB, ("Parameters",)),
]
EXPECTED = [(role, tuple(_(text) for text in texts)) for role, texts in ENGLISH]


def main():
    untranslated = [text for _role, texts in ENGLISH for text in texts if _(text) == text]
    if untranslated:
        print("not translated into %s: %s" % (LANGUAGE, ", ".join(map(repr, untranslated))))
        return 1
    environment = dict(os.environ, LANGUAGE=LANGUAGE, LANG="de_DE.UTF-8")
    proc = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        deadline = time.time() + 30
        missing = EXPECTED
        while time.time() < deadline:
            found = set()
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                collect(desktop.getChildAtIndex(i), found)
            missing = [(role, names) for role, names in EXPECTED
                       if not any((role, name) in found for name in names)]
            if not missing:
                print("read through AT-SPI: %d German names as expected" % len(EXPECTED))
                return 0
            time.sleep(0.5)
        for role, names in missing:
            print("no accessible %s named %s" % (pyatspi.Role(role), " or ".join(map(repr, names))))
        return 1
    finally:
        proc.terminate()
        proc.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
