/*
 * Parses XML from memory or a file and prints it to a string. A file's bytes are read whole, then
 * checked against the limits, and only then given to the wx parser, so input beyond them is never
 * parsed.
 */
#include "file/XmlDocument.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <optional>

#include "file/FileBytes.h"
#include "file/LoadLimits.h"

namespace file {
namespace {

constexpr int kIndentStep = 2;

// A broken file is reported by the caller's outcome only: no message box, nothing on stderr.
bool ParseQuietly(wxInputStream& stream, wxXmlDocument& document) {
    // Logging stays off for as long as this object lives, so it must outlast Load.
    wxLogNull quiet;
    return stream.IsOk() && document.Load(stream);
}

}  // namespace

bool ParseWithinLimits(std::string_view bytes, wxXmlDocument& document) {
    if (!WithinLoadLimits(bytes)) return false;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return ParseQuietly(stream, document);
}

bool ParseFileWithinLimits(const std::filesystem::path& path, wxXmlDocument& document) {
    const std::optional<std::string> bytes = ReadFileBytes(path, kLargestFile);
    return bytes && ParseWithinLimits(*bytes, document);
}

std::string PrintedXml(wxXmlDocument& document) {
    // Version and encoding are set before Save, which writes them into the declaration.
    document.SetVersion("1.0");
    document.SetFileEncoding("UTF-8");
    wxMemoryOutputStream stream;
    if (!document.Save(stream, kIndentStep)) return {};
    std::string text(stream.GetLength(), '\0');
    stream.CopyTo(text.data(), text.size());
    return text;
}

}  // namespace file
