/*
 * Finds a section's values in one forward walk over its children, with the count so far serving as
 * both the place reported and the index the next name must carry.
 */
#include "file/ValueElements.h"

#include <wx/xml/xml.h>

#include <charconv>
#include <iterator>
#include <string_view>

namespace file {
namespace {

// The value element expected next is named prefix + index in plain decimal ("c7", not "c07").
bool IsValueElement(const wxXmlNode& node, char prefix, size_t index) {
    if (node.GetType() != wxXML_ELEMENT_NODE) return false;
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), index).ptr;
    const std::string_view number(digits, end);
    const wxString& name = node.GetName();
    // The length is checked first, which keeps name[i + 1] below within the name.
    if (name.length() != number.size() + 1 || name[0] != prefix) return false;
    for (size_t i = 0; i < number.size(); ++i) {
        if (name[i + 1] != number[i]) return false;
    }
    return true;
}

}  // namespace

size_t ForEachValue(const wxXmlNode& section, char prefix,
                    const std::function<void(size_t place, const wxXmlNode& element)>& each) {
    size_t counted = 0;
    for (const wxXmlNode* child = section.GetChildren(); child; child = child->GetNext()) {
        // The index moves on only at a match: c0, c1, c3 counts 2, and a repeated c1 is skipped.
        if (!IsValueElement(*child, prefix, counted)) continue;
        each(counted, *child);
        ++counted;
    }
    return counted;
}

}  // namespace file
