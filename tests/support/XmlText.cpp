/*
 * Builds configuration texts from the inside out: numbered leaves, then sections, then the root.
 * IndexImage() is the byte image matching the default bodies, so the two must change together.
 */
#include "tests/support/XmlText.h"

namespace testsupport {

std::string Values(char prefix, int count, int first) {
    std::string text;
    // `count` is the end index, not a number of elements: ('c', 3, 1) gives c1 and c2, and a
    // `first` of 3 gives an empty text.
    for (int index = first; index < count; ++index) {
        const std::string name = prefix + std::to_string(index);
        text += Element(name, std::to_string(index));
    }
    return text;
}

std::string Element(const std::string& name, const std::string& body) {
    // The body goes in unescaped, which lets elements nest.
    return "<" + name + ">" + body + "</" + name + ">";
}

std::string Configuration(const std::string& body) {
    return Element("Configuration", body);
}
std::string Modifier(const std::string& body) {
    return Element("Modifier", body);
}
std::string UsageID(const std::string& body) {
    return Element("UsageID", body);
}
std::string AllSections() {
    return Configuration() + Modifier() + UsageID();
}

std::string Document(const std::string& arraysBody) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Element("Arrays", arraysBody) + "\n";
}

model::ConfigImage IndexImage() {
    model::ConfigImage image{};
    for (int i = 0; i < model::kConfigurationBytes; ++i) image.Configuration[i] = i;
    for (int i = 0; i < model::kKeySlots; ++i) image.Modifier[i] = image.UsageID[i] = i;
    return image;
}

}  // namespace testsupport
