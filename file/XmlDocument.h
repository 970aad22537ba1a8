// The XML documents of the program's files: parsed only within the load limits, without a word
// to the user (the caller's outcome says it), and printed alike.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class wxXmlDocument;

namespace file {

// Parses `bytes` into `document` when they lie within the load limits (LoadLimits.h); false for
// bytes beyond them or no XML.
bool ParseWithinLimits(std::string_view bytes, wxXmlDocument& document);

// The same for the file `path` (a regular file, links followed); false too when it can't be read.
bool ParseFileWithinLimits(const std::filesystem::path& path, wxXmlDocument& document);

// The text of `document`: declaration (XML 1.0, UTF-8), two blanks per level, final line break.
// Empty only when wx could not print it.
std::string PrintedXml(wxXmlDocument& document);

}  // namespace file
