// Writes the image into a configuration file's document.
#pragma once

#include "model/ConfigImage.h"

class wxXmlDocument;

namespace file {

// Makes Arrays with Configuration c0..c47, Modifier m0..m95 and UsageID u0..u95 as decimal
// values the root of `document`.
void WriteImage(const model::ConfigImage& image, wxXmlDocument& document);

}  // namespace file
