/*
 * Builds an XML tree from the saved image, one element per section and below it one per byte. The
 * channels' names go onto the first values of section 0. The document changes last, once the tree
 * is complete.
 */
#include "file/ImageWriter.h"

#include <wx/xml/xml.h>

#include <iterator>
#include <memory>

#include "file/ChannelNameXml.h"
#include "file/Sections.h"

namespace file {
namespace {

// Appends after `previous` in O(1); AddChild would walk the whole child list each time.
wxXmlNode* AppendElement(wxXmlNode& parent, wxXmlNode* previous, const wxString& name) {
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent.InsertChildAfter(element, previous);
    return element;
}

std::unique_ptr<wxXmlNode> BuildArrays(const model::NamedImage& saved) {
    auto arrays = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, kArraysName);
    // Null puts the first element at the front; after that it is the last one added, which keeps
    // the order.
    wxXmlNode* section = nullptr;
    for (int index = 0; index < static_cast<int>(std::size(kSections)); ++index) {
        section = AppendElement(*arrays, section, kSections[index].name);
        wxXmlNode* value = nullptr;
        int position = 0;
        for (const uint8_t byte : SectionBytes(saved.image, index)) {
            value =
                AppendElement(*section, value, wxString(kSections[index].valuePrefix) << position);
            // The cast makes 65 the text "65"; a bare uint8_t would be appended as the character
            // A.
            value->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString,
                                          wxString() << static_cast<unsigned>(byte)));
            // The first values of Configuration are the channels' functions.
            if (index == 0 && position < model::kChannels) WriteName(*value, saved.names[position]);
            ++position;
        }
    }
    return arrays;
}

}  // namespace

void WriteImage(const model::NamedImage& saved, wxXmlDocument& document) {
    // The document owns the tree from here and frees it.
    document.SetRoot(BuildArrays(saved).release());
}

}  // namespace file
