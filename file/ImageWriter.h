// Writes the image into a configuration file's document.
#pragma once

#include "model/NamedImage.h"

class wxXmlDocument;

namespace file {

// Makes Arrays with Configuration c0..c47, Modifier m0..m95 and UsageID u0..u95 as decimal
// values, and the channels' names on c0..c15, the root of `document`.
void WriteImage(const model::NamedImage& saved, wxXmlDocument& document);

}  // namespace file
