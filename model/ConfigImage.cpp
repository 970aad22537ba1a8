/*
 * Translates between the raw bytes of the image and what a user picks, types or reads: function
 * and reduction choices, per-channel flags, timings and the version text. The functions keep no
 * state and work on their arguments alone. The last two belong to a write: KeepBoardsOwnBytes
 * restores the bytes a board keeps for itself, and HoldsWritten passes over the same range when it
 * compares the images.
 */
#include "model/ConfigImage.h"

#include <cctype>
#include <cstdio>

namespace model {

namespace {

// Event columns used per function, bit 0 = column 1, indexed by the function choice.
constexpr unsigned kColumnsOfFunction[] = {
    // SINGLE_ENCODER  DUAL_ENCODER  ENCODER_WITH_PUSHBUTTON  ENCODER_AND_SWITCH
    0b000011,
    0b001111,
    0b000111,
    0b001111,
    // PUSHBUTTONS     SWITCHES
    0b010101,
    0b111111,
};

bool IsFunctionIndex(int index) {
    return index >= SINGLE_ENCODER && index <= SWITCHES;
}

}  // namespace

uint8_t FunctionCodeFromIndex(int index) {
    return IsFunctionIndex(index) ? static_cast<uint8_t>(1u << index) : 0;
}

int Encoder(uint8_t BitPos) {
    if (BitPos == 0) return kNoFunctionIndex;
    // Searching through FunctionCodeFromIndex keeps the two directions exact inverses: 0x08 gives
    // 3, while a byte with two bits set, such as 0x03, matches no entry.
    for (int index = SINGLE_ENCODER; index <= SWITCHES; ++index) {
        if (BitPos == FunctionCodeFromIndex(index)) return index;
    }
    return kNoEntry;
}

unsigned UsedEventColumns(int functionIndex) {
    // The check also keeps the "-" entry (6) and kNoEntry (-1) from indexing outside the six-entry
    // table.
    return IsFunctionIndex(functionIndex) ? kColumnsOfFunction[functionIndex] : 0;
}

bool ReductionApplies(int functionIndex) {
    return functionIndex >= SINGLE_ENCODER && functionIndex <= ENCODER_AND_SWITCH;
}

int ReductionIndex(uint8_t value) {
    if (value == 0) return kNoEntry;
    return value <= 8 ? value - 1 : 0;
}

// The channel must be 1..16. Channel 10 with first byte 32 gives c = 9, so bit 1 of byte 33.
bool ChannelFlag(const ConfigImage& image, int firstFlagByte, int channel) {
    const int c = channel - 1;
    return (image.Configuration[firstFlagByte + c / 8] >> (c % 8)) & 1;
}

void SetChannelFlag(ConfigImage& image, int firstFlagByte, int channel, bool on) {
    const int c = channel - 1;
    uint8_t& byte = image.Configuration[firstFlagByte + c / 8];
    const auto mask = static_cast<uint8_t>(1u << (c % 8));
    byte = on ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

std::string FirmwareText(const ConfigImage& image) {
    const unsigned high = image.Configuration[kFirmwareByte];
    const unsigned low = image.Configuration[kFirmwareByte + 1];
    char text[32];
    std::snprintf(text, sizeof text, "%x.%x.%x.%x", high / 10, high % 10, low / 10, low % 10);
    return text;
}

uint8_t LowByteOfDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned value = 0;  // only the low 8 bits matter, so arithmetic modulo 256 is exact
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = (value * 10 + static_cast<unsigned>(text[i] - '0')) & 0xFF;
    }
    // For "-300" the loop leaves 44 and the result is 212, the low byte of -300 in two's
    // complement. The mask turns the 256 of "-0" into 0.
    return static_cast<uint8_t>(negative ? (256 - value) & 0xFF : value);
}

std::optional<uint8_t> TimingOfText(std::string_view text) {
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kLastTiming) return std::nullopt;  // also keeps long texts from overflowing
    }
    // The lower bound can only be tested after the last digit, since leading zeros are allowed:
    // "007" passes through 0 twice and gives 7.
    if (value < kFirstTiming) return std::nullopt;
    return static_cast<uint8_t>(value);
}

ConfigImage PatternImage(unsigned seed) {
    ConfigImage image{};
    auto* bytes = reinterpret_cast<uint8_t*>(&image);
    // The cast wraps at 256, so seed 250 starts 250, 1, 8. The function bytes are filled as well,
    // so the result need not be a meaningful configuration.
    for (size_t i = 0; i < sizeof image; ++i) bytes[i] = static_cast<uint8_t>(seed + 7 * i);
    return image;
}

}  // namespace model

namespace model {

bool HoldsWritten(const ConfigImage& onBoard, const ConfigImage& written) {
    const auto* a = reinterpret_cast<const uint8_t*>(&onBoard);
    const auto* b = reinterpret_cast<const uint8_t*>(&written);
    // Configuration sits at offset 0 of the image, so an offset into the whole image can be tested
    // directly against the range of the board's own bytes.
    for (int offset = 0; offset < int(sizeof(ConfigImage)); ++offset) {
        if (!IsBoardsOwnByte(offset) && a[offset] != b[offset]) return false;
    }
    return true;
}

void KeepBoardsOwnBytes(ConfigImage& image, const ConfigImage& held) {
    for (int byte = kBoardsOwnFirstByte; byte <= kBoardsOwnLastByte; ++byte) {
        image.Configuration[byte] = held.Configuration[byte];
    }
}

}  // namespace model
