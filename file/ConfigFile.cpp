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

// A broken file is reported in the status bar only: no message box, nothing on stderr.
bool ParseQuietly(wxInputStream& stream, wxXmlDocument& document) {
    wxLogNull quiet;
    return stream.IsOk() && document.Load(stream);
}

}  // namespace

LoadResult LoadConfiguration(const std::string& utf8Path, model::ConfigImage& image) {
    const std::optional<std::string> bytes = ReadFileBytes(PathFromUtf8(utf8Path), kLargestFile);
    return bytes ? LoadConfigurationFromBuffer(*bytes, image) : LoadResult::CantLoadFile;
}

LoadResult LoadConfigurationFromBuffer(std::string_view bytes, model::ConfigImage& image) {
    if (!WithinLoadLimits(bytes)) return LoadResult::CantLoadFile;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxXmlDocument document;
    if (!ParseQuietly(stream, document)) return LoadResult::CantLoadFile;
    model::ConfigImage scratch = image;  // a failed load must leave no part of the file behind
    const LoadResult result = ReadImage(document, scratch);
    if (result == LoadResult::Loaded) image = scratch;
    return result;
}

std::string ConfigurationXml(const model::ConfigImage& image) {
    wxXmlDocument document;
    document.SetVersion("1.0");
    document.SetFileEncoding("UTF-8");
    WriteImage(image, document);

    wxMemoryOutputStream stream;
    if (!document.Save(stream, kIndentStep)) return {};
    std::string text(stream.GetLength(), '\0');
    stream.CopyTo(text.data(), text.size());
    return text;
}

SaveOutcome SaveConfiguration(const model::ConfigImage& image, const std::string& utf8Path) {
    const std::string text = ConfigurationXml(image);
    if (text.empty()) return {};
    return ReplaceFileContents(PathFromUtf8(utf8Path), text);
}

}  // namespace file
