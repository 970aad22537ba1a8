/*
 * Turns a configuration image into XML text and back. A load takes a bounded number of bytes,
 * parses them within the limits and reads the document into a copy, which reaches the caller only
 * on success. A save prints the whole document before the target file is touched. The root's
 * serial attribute is written and read apart from the image.
 */
#include "file/ConfigFile.h"

#include <wx/xml/xml.h>

#include "file/FileBytes.h"
#include "file/FileNames.h"
#include "file/ImageReader.h"
#include "file/ImageWriter.h"
#include "file/SafeFileWrite.h"
#include "file/XmlDocument.h"

namespace file {
namespace {

constexpr char kSerialAttribute[] = "serial";

// The bytes of the file, loaded as LoadConfigurationFromBuffer loads them.
template <class Loaded>
LoadResult LoadFromFile(const std::string& utf8Path, Loaded& loaded) {
    const std::optional<std::string> bytes = ReadFileBytes(PathFromUtf8(utf8Path), kLargestFile);
    return bytes ? LoadConfigurationFromBuffer(*bytes, loaded) : LoadResult::CantLoadFile;
}

}  // namespace

LoadResult LoadConfiguration(const std::string& utf8Path, model::NamedImage& loaded) {
    return LoadFromFile(utf8Path, loaded);
}

LoadResult LoadConfiguration(const std::string& utf8Path, model::ConfigImage& image) {
    return LoadFromFile(utf8Path, image);
}

LoadResult LoadConfigurationFromBuffer(std::string_view bytes, model::NamedImage& loaded) {
    wxXmlDocument document;
    if (!ParseWithinLimits(bytes, document)) return LoadResult::CantLoadFile;
    // It starts from the caller's values because an Arrays element without children counts as
    // Loaded and sets nothing: the caller then keeps what it had.
    model::NamedImage scratch = loaded;  // a failed load must leave no part of the file behind
    const LoadResult result = ReadImage(document, scratch);
    if (result == LoadResult::Loaded) loaded = scratch;
    return result;
}

LoadResult LoadConfigurationFromBuffer(std::string_view bytes, model::ConfigImage& image) {
    model::NamedImage loaded(image);
    const LoadResult result = LoadConfigurationFromBuffer(bytes, loaded);
    // Holds after a failure too: `loaded` is then still the image it was made from.
    image = loaded.image;
    return result;
}

std::string ConfigurationXml(const model::NamedImage& saved, const std::string& serial) {
    wxXmlDocument document;
    WriteImage(saved, document);
    // Written as given: the backup store percent-encodes the serial first and decodes what
    // BoardSerialIn returns.
    if (!serial.empty()) document.GetRoot()->AddAttribute(kSerialAttribute, serial);
    return PrintedXml(document);
}

std::optional<std::string> BoardSerialIn(const std::string& utf8Path) {
    wxXmlDocument document;
    if (!ParseFileWithinLimits(PathFromUtf8(utf8Path), document) || !document.GetRoot()) {
        return std::nullopt;
    }
    wxString serial;
    if (!document.GetRoot()->GetAttribute(kSerialAttribute, &serial)) return std::nullopt;
    return serial.utf8_string();
}

SaveOutcome SaveConfiguration(const model::NamedImage& saved, const std::string& utf8Path) {
    const std::string text = ConfigurationXml(saved);
    // Stops before ReplaceFileContents, which would otherwise put an empty file over the old one.
    if (text.empty()) return {};
    return ReplaceFileContents(PathFromUtf8(utf8Path), text);
}

}  // namespace file
