#include "file/ConfigFile.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "file/FileBytes.h"
#include "file/FileNames.h"
#include "file/ImageReader.h"
#include "file/ImageWriter.h"
#include "file/SafeFileWrite.h"

namespace file {
namespace {

constexpr int kIndentStep = 2;
constexpr char kSerialAttribute[] = "serial";

// A broken file is reported in the status bar only: no message box, nothing on stderr.
bool ParseQuietly(wxInputStream& stream, wxXmlDocument& document) {
    wxLogNull quiet;
    return stream.IsOk() && document.Load(stream);
}

// Only a file within the load limits is parsed at all.
bool ParseWithinLimits(std::string_view bytes, wxXmlDocument& document) {
    if (!WithinLoadLimits(bytes)) return false;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return ParseQuietly(stream, document);
}

}  // namespace

LoadResult LoadConfiguration(const std::string& utf8Path, model::ConfigImage& image) {
    const std::optional<std::string> bytes = ReadFileBytes(PathFromUtf8(utf8Path), kLargestFile);
    return bytes ? LoadConfigurationFromBuffer(*bytes, image) : LoadResult::CantLoadFile;
}

LoadResult LoadConfigurationFromBuffer(std::string_view bytes, model::ConfigImage& image) {
    wxXmlDocument document;
    if (!ParseWithinLimits(bytes, document)) return LoadResult::CantLoadFile;
    model::ConfigImage scratch = image;  // a failed load must leave no part of the file behind
    const LoadResult result = ReadImage(document, scratch);
    if (result == LoadResult::Loaded) image = scratch;
    return result;
}

std::string ConfigurationXml(const model::ConfigImage& image, const std::string& serial) {
    wxXmlDocument document;
    document.SetVersion("1.0");
    document.SetFileEncoding("UTF-8");
    WriteImage(image, document);
    if (!serial.empty()) document.GetRoot()->AddAttribute(kSerialAttribute, serial);

    wxMemoryOutputStream stream;
    if (!document.Save(stream, kIndentStep)) return {};
    std::string text(stream.GetLength(), '\0');
    stream.CopyTo(text.data(), text.size());
    return text;
}

std::optional<std::string> BoardSerialIn(const std::string& utf8Path) {
    const std::optional<std::string> bytes = ReadFileBytes(PathFromUtf8(utf8Path), kLargestFile);
    wxXmlDocument document;
    if (!bytes || !ParseWithinLimits(*bytes, document) || !document.GetRoot()) return std::nullopt;
    wxString serial;
    if (!document.GetRoot()->GetAttribute(kSerialAttribute, &serial)) return std::nullopt;
    return serial.utf8_string();
}

SaveOutcome SaveConfiguration(const model::ConfigImage& image, const std::string& utf8Path) {
    const std::string text = ConfigurationXml(image);
    if (text.empty()) return {};
    return ReplaceFileContents(PathFromUtf8(utf8Path), text);
}

}  // namespace file
