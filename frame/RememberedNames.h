// The window's side of the channel names remembered per board on this computer
// (file/RememberedNames.h), in the user's data folder. The files are a few hundred bytes: read
// and written on the window's thread, as a configuration file is saved and loaded.
#pragma once

#include <string>

#include "model/NamedImage.h"

namespace frame {

// The names last used with the board `serial`; none when nothing is remembered for it.
model::ChannelNames RememberedNames(const std::wstring& serial);

// Keeps `names` as those of the board `serial`; false when they could not be kept.
bool RememberNames(const std::wstring& serial, const model::ChannelNames& names);

}  // namespace frame
