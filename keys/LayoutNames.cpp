#include "keys/LayoutNames.h"

#include <string_view>

namespace keys {

namespace {

// The US layout's characters of the punctuation keys, from usage 0x2D on.
constexpr std::u32string_view kUsPunctuation = U"-=[]\\\\;'`,./";
constexpr uint8_t kFirstPunctuation = 0x2D;

// Characters that show nothing on a button: controls, blanks, and what is no character at all.
bool Showable(char32_t c) {
    return c > 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c < 0xE000) &&
           c <= 0x10FFFF;
}

}  // namespace

char32_t UsCharacterOfUsage(uint8_t usage) {
    if (usage >= 0x04 && usage <= 0x1D) return U'A' + (usage - 0x04);
    if (usage >= 0x1E && usage <= 0x26) return U'1' + (usage - 0x1E);
    if (usage == 0x27) return U'0';
    if (usage >= kFirstPunctuation && usage < kFirstPunctuation + kUsPunctuation.size()) {
        return kUsPunctuation[usage - kFirstPunctuation];
    }
    return 0;
}

bool TypedCharacterNamesKey(uint8_t usage, char32_t typed) {
    const char32_t us = UsCharacterOfUsage(usage);
    return us != 0 && typed != us && Showable(typed);
}

}  // namespace keys
