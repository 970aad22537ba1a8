#include "file/ImageReader.h"

#include <wx/xml/xml.h>

#include <charconv>
#include <iterator>
#include <span>
#include <string_view>

#include "file/Sections.h"

namespace file {
namespace {

// Comments, processing instructions and text are nodes too, and never match a name.
bool IsElementNamed(const wxXmlNode* node, const char* name) {
    return node != nullptr && node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == name;
}

// The value element expected next is named prefix + index in plain decimal ("c7", not "c07").
bool IsValueElement(const wxXmlNode& node, char prefix, size_t index) {
    if (node.GetType() != wxXML_ELEMENT_NODE) return false;
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), index).ptr;
    const std::string_view number(digits, end);
    const wxString& name = node.GetName();
    if (name.length() != number.size() + 1 || name[0] != prefix) return false;
    for (size_t i = 0; i < number.size(); ++i) {
        if (name[i + 1] != number[i]) return false;
    }
    return true;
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
    size_t counted = 0;
    for (const wxXmlNode* child = section.GetChildren(); child; child = child->GetNext()) {
        if (!IsValueElement(*child, prefix, counted)) continue;
        if (counted < bytes.size()) bytes[counted] = ValueOf(*child);
        ++counted;
    }
    return counted == bytes.size();
}

}  // namespace

LoadResult ReadImage(const wxXmlDocument& document, model::ConfigImage& image) {
    const wxXmlNode* arrays = document.GetRoot();
    if (!IsElementNamed(arrays, "Arrays")) return LoadResult::NoArrays;

    const wxXmlNode* node = arrays->GetChildren();
    if (node == nullptr) return LoadResult::Loaded;
    for (int index = 0; index < static_cast<int>(std::size(kSections)); ++index) {
        const Section& section = kSections[index];
        if (!IsElementNamed(node, section.name)) return section.missing;
        if (!ReadValues(*node, section.valuePrefix, SectionBytes(image, index))) {
            return section.wrongCount;
        }
        node = node->GetNext();
    }
    // Nothing may follow UsageID: a follower is taken for the start of another Configuration.
    if (node == nullptr) return LoadResult::Loaded;
    return IsElementNamed(node, kSections[0].name) ? kSections[0].wrongCount : kSections[0].missing;
}

}  // namespace file
