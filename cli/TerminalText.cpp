#include "cli/TerminalText.h"

#include <cstdio>
#include <utility>

namespace cli {
namespace {

bool IsC0OrDelete(unsigned char byte) {
    return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
}

}  // namespace

TerminalStream::TerminalStream(std::ostream& target) : std::ostream(&buffer_), buffer_(target) {}

TerminalStream::Escaping::int_type TerminalStream::Escaping::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const auto byte = static_cast<unsigned char>(traits_type::to_char_type(c));
    char escaped[8];
    // C1 controls are U+0080 to U+009F, in UTF-8 0xC2 followed by 0x80 to 0x9F.
    if (std::exchange(afterC2_, false)) {
        if (byte >= 0x80 && byte <= 0x9F) {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            target_ << escaped;
            return c;
        }
        target_.put(static_cast<char>(0xC2));
    }
    if (byte == 0xC2) {
        afterC2_ = true;
    } else if (IsC0OrDelete(byte)) {
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        target_ << escaped;
    } else {
        target_.put(static_cast<char>(byte));
    }
    return target_ ? c : traits_type::eof();
}

int TerminalStream::Escaping::sync() {
    // A lead byte with nothing after it is passed on as it came.
    if (std::exchange(afterC2_, false)) target_.put(static_cast<char>(0xC2));
    target_.flush();
    return target_ ? 0 : -1;
}

}  // namespace cli
