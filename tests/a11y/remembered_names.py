"""The name CHANNEL_ONE_NAME gives channel 1 of the demo board SIM-0002, as the names remembered
for it on this computer, and what screen readers then hear of that channel."""
import atexit
import os
import shutil
import tempfile
from xml.sax.saxutils import quoteattr

NAME = os.environ.get("CHANNEL_ONE_NAME", "")


def channel_title(channel):
    """"Channel 1" as the row's controls begin their names, "Channel 1 (name)" when named."""
    return "Channel %d (%s)" % (channel, NAME) if NAME and channel == 1 else "Channel %d" % channel


def slot_name(channel, column):
    """"channel 1, UP or ON" as the Test page lists an input, "channel 1 name, UP or ON"."""
    named = " " + NAME if NAME and channel == 1 else ""
    return "channel %d%s, %s" % (channel, named, column)


def environment():
    """The environment for the program: with a name, a data folder of its own holding it."""
    env = dict(os.environ)
    if not NAME:
        return env
    data = tempfile.mkdtemp(prefix="a11y-names.")
    atexit.register(shutil.rmtree, data, True)
    folder = os.path.join(data, "encoder-board-tool", "names")
    os.makedirs(folder)
    with open(os.path.join(folder, "SIM-0002.xml"), "w", encoding="utf-8") as names:
        names.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                    '<ChannelNames serial="SIM-0002">\n  <c0 name=%s/>\n</ChannelNames>\n'
                    % quoteattr(NAME))
    env["XDG_DATA_HOME"] = data
    return env
