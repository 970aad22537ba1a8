// The channels' names in XML: an attribute of each channel's function element, c0 to c15
// (<c2 name="HDG knob">4</c2>), which a reader that knows no names passes over.
#pragma once

#include <string>

#include "model/NamedImage.h"

class wxXmlNode;

namespace file {

// The names on the value elements c0..c15 among `parent`'s children, counted in order as the
// image's values are. A name that no channel may hold (model::ChannelNameOf) leaves its channel
// unnamed; a longer one is cut.
model::ChannelNames ReadNames(const wxXmlNode& parent);

// Gives the value element of a channel its name; an empty name gives it none, so that a file
// without names stays as it always was.
void WriteName(wxXmlNode& element, const std::string& name);

// Makes the sixteen elements c0..c15, empty but for their names, the children of `parent`: the
// names alone, as ReadNames reads them.
void WriteNamesOnly(wxXmlNode& parent, const model::ChannelNames& names);

}  // namespace file
