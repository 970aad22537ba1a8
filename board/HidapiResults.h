// Turning what the HID library answers into platform results. Kept apart from the library calls
// so that it can be tested without devices.
#pragma once

#include <string_view>
#include <vector>

#include "board/HidPlatform.h"

namespace board {

// The status of a failed call from the error number it left and the library's error text.
// The error number decides when it is one we know; the text is read only as a fallback, since
// its wording follows the user's locale.
HidStatus StatusFromError(int errorNumber, std::wstring_view message);

// One entry per device path, in the order first seen: the library lists a device once per
// top-level collection.
std::vector<HidInterfaceInfo> OnePerPath(std::vector<HidInterfaceInfo> interfaces);

}  // namespace board
