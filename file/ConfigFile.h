// Saving the configuration image to an XML file and loading it back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "file/FileStatus.h"
#include "file/LoadLimits.h"
#include "file/SafeFileWrite.h"
#include "model/NamedImage.h"

namespace file {

// Replaces `loaded` (the image and the channels' names) only when the whole load succeeded
// (Loaded); otherwise leaves it untouched. A file beyond the load limits (LoadLimits.h), or one
// that is not a regular file, is refused as CantLoadFile before it is parsed. Paths are UTF-8.
LoadResult LoadConfiguration(const std::string& utf8Path, model::NamedImage& loaded);
// The same for the image alone: the names are passed over.
LoadResult LoadConfiguration(const std::string& utf8Path, model::ConfigImage& image);

// The same loads from the bytes of a file already in memory.
LoadResult LoadConfigurationFromBuffer(std::string_view bytes, model::NamedImage& loaded);
LoadResult LoadConfigurationFromBuffer(std::string_view bytes, model::ConfigImage& image);

// Writes a temporary file in the same folder and renames it over the target only when
// complete (ReplaceFileContents in SafeFileWrite.h); not saved when the file could not be
// written, with any old file left as it was, and the link that stopped it if one did.
SaveOutcome SaveConfiguration(const model::NamedImage& saved, const std::string& utf8Path);

// The text SaveConfiguration writes: declaration, Arrays with Configuration c0..c47, Modifier
// m0..m95 and UsageID u0..u95 as decimal values, two blanks per level, final line break; each
// named channel's name an attribute of its function's value (c0..c15), so that a file without
// names is the same as before there were any. Empty only when wx could not print the document.
// With `serial`, a backup's: the root element names the board it was taken of (serial="..."),
// which loaders pass over.
std::string ConfigurationXml(const model::NamedImage& saved, const std::string& serial = {});

// The serial attribute of a file's root element, as ConfigurationXml wrote it; nothing for a
// file without one, or one that is no XML within the load limits.
std::optional<std::string> BoardSerialIn(const std::string& utf8Path);

}  // namespace file
