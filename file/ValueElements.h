// The value elements of a configuration file's section: named by the section's prefix and their
// place in plain decimal ("c7", not "c07"), counted in order.
#pragma once

#include <cstddef>
#include <functional>

class wxXmlNode;

namespace file {

// Calls `each` with the place and element of each value element among `section`'s children, in
// order; anything else among them is passed over. Answers how many there were.
size_t ForEachValue(const wxXmlNode& section, char prefix,
                    const std::function<void(size_t place, const wxXmlNode& element)>& each);

}  // namespace file
