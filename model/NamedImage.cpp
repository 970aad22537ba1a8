#include "model/NamedImage.h"

#include <algorithm>
#include <cstdint>

namespace model {
namespace {

// The code point that starts at `at`, and how many bytes it takes; nothing for malformed UTF-8
// (an overlong form, a surrogate, beyond U+10FFFF, cut short).
struct Decoded {
    char32_t code;
    size_t length;
};
std::optional<Decoded> DecodeAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    size_t length = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) return std::nullopt;
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return Decoded{code, length};
}

// C0, DEL and C1 controls, and the line and paragraph separators: a name is one line.
bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

std::string_view WithoutBlanksAround(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

bool AnyNamed(const ChannelNames& names) {
    return std::ranges::any_of(names, [](const std::string& name) { return !name.empty(); });
}

std::optional<std::string> ChannelNameOf(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const std::optional<Decoded> decoded = DecodeAt(text, at);
        if (!decoded || IsControl(decoded->code)) return std::nullopt;
        at += decoded->length;
    }
    // Blanks before the name do not count against its length.
    const std::string_view name = WithoutBlanksAround(text);
    size_t end = 0;
    for (size_t characters = 0; end < name.size() && characters < kLongestChannelName;
         ++characters) {
        end += DecodeAt(name, end)->length;
    }
    return std::string(WithoutBlanksAround(name.substr(0, end)));
}

}  // namespace model
