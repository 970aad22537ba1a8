// Reads the image out of a parsed configuration file.
#pragma once

#include "file/FileStatus.h"
#include "model/NamedImage.h"

class wxXmlDocument;

namespace file {

// Walks Arrays section by section and stores each counted value in `loaded` as it goes, and the
// channels' names once Configuration is read; stops at the first fault, so on any result but
// Loaded `loaded` holds part of the file. Callers pass a scratch copy and keep it only on Loaded.
// An Arrays without children stores nothing.
LoadResult ReadImage(const wxXmlDocument& document, model::NamedImage& loaded);

}  // namespace file
