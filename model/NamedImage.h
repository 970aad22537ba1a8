// The configuration with the names a panel builder gives its channels ("HDG knob"). The board
// holds only the 240-byte image; the names live in the file and on this computer, beside it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/ConfigImage.h"

namespace model {

// A name holds at most this many characters (Unicode code points), of any script.
inline constexpr size_t kLongestChannelName = 32;

// Channel 1's name first, UTF-8; an empty name: the channel has none.
using ChannelNames = std::array<std::string, kChannels>;

struct NamedImage {
    // An image without names is a configuration whose channels have none.
    NamedImage(const ConfigImage& image = {}, ChannelNames names = {})
        : image(image), names(std::move(names)) {}

    ConfigImage image;
    ChannelNames names;

    bool operator==(const NamedImage&) const = default;
};

// True when at least one channel has a name.
bool AnyNamed(const ChannelNames& names);

// `text` as a channel's name: blanks at either end dropped, cut to kLongestChannelName
// characters; empty for a text of blanks. Nothing for a text that no name may hold: malformed
// UTF-8, or a control character (a line break or a tab among them).
std::optional<std::string> ChannelNameOf(std::string_view text);

}  // namespace model
