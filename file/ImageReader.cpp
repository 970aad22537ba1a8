#include "file/ImageReader.h"

#include <wx/xml/xml.h>

#include <iterator>
#include <span>
#include <string_view>

#include "file/ChannelNameXml.h"
#include "file/Sections.h"
#include "file/ValueElements.h"

namespace file {
namespace {

// Comments, processing instructions and text are nodes too, and never match a name.
bool IsElementNamed(const wxXmlNode* node, const char* name) {
    return node != nullptr && node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == name;
}

// Text of the first text or CDATA child, empty without one.
uint8_t ValueOf(const wxXmlNode& element) {
    const wxString content = element.GetNodeContent();
    const wxScopedCharBuffer text = content.utf8_str();  // may point into `content`
    return model::LowByteOfDecimal(std::string_view(text.data(), text.length()));
}

// Counts the value elements of one section in order, storing those that fit in `bytes`;
// anything else among them is skipped. True when there was exactly one value per byte.
bool ReadValues(const wxXmlNode& section, char prefix, std::span<uint8_t> bytes) {
    const size_t counted =
        ForEachValue(section, prefix, [&](size_t place, const wxXmlNode& element) {
            if (place < bytes.size()) bytes[place] = ValueOf(element);
        });
    return counted == bytes.size();
}

}  // namespace

LoadResult ReadImage(const wxXmlDocument& document, model::NamedImage& loaded) {
    const wxXmlNode* arrays = document.GetRoot();
    if (!IsElementNamed(arrays, kArraysName)) return LoadResult::NoArrays;

    const wxXmlNode* node = arrays->GetChildren();
    if (node == nullptr) return LoadResult::Loaded;
    for (int index = 0; index < static_cast<int>(std::size(kSections)); ++index) {
        const Section& section = kSections[index];
        if (!IsElementNamed(node, section.name)) return section.missing;
        if (!ReadValues(*node, section.valuePrefix, SectionBytes(loaded.image, index))) {
            return section.wrongCount;
        }
        if (index == 0) loaded.names = ReadNames(*node);
        node = node->GetNext();
    }
    // Nothing may follow UsageID: a follower is taken for the start of another Configuration.
    if (node == nullptr) return LoadResult::Loaded;
    return IsElementNamed(node, kSections[0].name) ? kSections[0].wrongCount : kSections[0].missing;
}

}  // namespace file
