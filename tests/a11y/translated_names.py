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
import sys

import pyatspi

from accessible_names import read_names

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
    return read_names(sys.argv[1], environment, EXPECTED, "German names")


if __name__ == "__main__":
    sys.exit(main())
