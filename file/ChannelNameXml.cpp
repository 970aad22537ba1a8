/*
 * Keeps the channels' names as attributes on the function value elements at the front of the
 * Configuration values. ReadImage calls ReadNames on that section, and WriteNamesOnly builds a
 * parent that ReadNames can read back.
 */
#include "file/ChannelNameXml.h"

#include <wx/xml/xml.h>

#include "file/Sections.h"
#include "file/ValueElements.h"

namespace file {
namespace {

constexpr char kNameAttribute[] = "name";
// The channels' function bytes are the first values of Configuration.
constexpr char kFunctionPrefix = kSections[0].valuePrefix;

}  // namespace

model::ChannelNames ReadNames(const wxXmlNode& parent) {
    model::ChannelNames names;
    ForEachValue(parent, kFunctionPrefix, [&](size_t place, const wxXmlNode& element) {
        wxString name;
        // Configuration has more values than there are channels: c16 and later are still counted
        // but dropped here.
        if (place >= names.size() || !element.GetAttribute(kNameAttribute, &name)) return;
        names[place] = model::ChannelNameOf(name.utf8_string()).value_or(std::string());
    });
    return names;
}

void WriteName(wxXmlNode& element, const std::string& name) {
    if (!name.empty()) element.AddAttribute(kNameAttribute, wxString::FromUTF8(name));
}

void WriteNamesOnly(wxXmlNode& parent, const model::ChannelNames& names) {
    wxXmlNode* previous = nullptr;
    for (size_t place = 0; place < names.size(); ++place) {
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, wxString(kFunctionPrefix) << place);
        WriteName(*element, names[place]);
        // `parent` owns the element from here on; a null `previous` makes c0 the first child.
        parent.InsertChildAfter(element, previous);
        previous = element;
    }
}

}  // namespace file
