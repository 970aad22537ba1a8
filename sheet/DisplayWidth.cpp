#include "sheet/DisplayWidth.h"

#include <cstdint>

namespace sheet {

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
    int cells;
};

// The ranges whose characters do not take one cell; everything else takes one.
constexpr CodeRange kRanges[] = {
    {0x0300, 0x036F, 0},    // combining diacritical marks
    {0x200B, 0x200F, 0},    // zero-width space, joiners, direction marks
    {0xFE00, 0xFE0F, 0},    // variation selectors
    {0x1100, 0x115F, 2},    // Hangul jamo
    {0x2E80, 0x303E, 2},    // CJK radicals, punctuation
    {0x3041, 0x33FF, 2},    // kana, CJK symbols
    {0x3400, 0x4DBF, 2},    // CJK extension A
    {0x4E00, 0x9FFF, 2},    // CJK unified ideographs
    {0xA000, 0xA4CF, 2},    // Yi
    {0xAC00, 0xD7A3, 2},    // Hangul syllables
    {0xF900, 0xFAFF, 2},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F, 2},    // CJK compatibility forms
    {0xFF00, 0xFF60, 2},    // full-width forms
    {0xFFE0, 0xFFE6, 2},    // full-width signs
    {0x1F300, 0x1F64F, 2},  // pictographs, emoticons
    {0x1F900, 0x1F9FF, 2},  // supplemental pictographs
    {0x20000, 0x3FFFD, 2},  // CJK extensions B and later
};

int CellsOf(char32_t code) {
    for (const CodeRange& range : kRanges) {
        if (code >= range.first && code <= range.last) return range.cells;
    }
    return 1;
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t cells = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[at]);
        const int length = SequenceLength(lead);
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        int read = 1;
        while (length > 1 && read < length && at + read < utf8.size() &&
               (static_cast<uint8_t>(utf8[at + read]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<uint8_t>(utf8[at + read]) & 0x3F);
            ++read;
        }
        cells += (length == 0 || read < length) ? 1 : CellsOf(code);
        at += read;
    }
    return cells;
}

}  // namespace sheet
