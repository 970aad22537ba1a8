// Reads the image out of a parsed configuration file.
#pragma once

#include "file/FileStatus.h"
#include "model/ConfigImage.h"

class wxXmlDocument;

namespace file {

// Walks Arrays section by section and stores each counted value in `image` as it goes; stops at
// the first fault, so on any result but Loaded `image` holds part of the file. Callers pass a
// scratch copy and keep it only on Loaded. An Arrays without children stores nothing.
LoadResult ReadImage(const wxXmlDocument& document, model::ConfigImage& image);

}  // namespace file
