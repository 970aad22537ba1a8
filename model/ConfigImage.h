// The configuration image: the board's 240 bytes, in the board's own layout, so that the
// board transfer and the XML file are straight copies of bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <wx/translation.h>  // wxTRANSLATE

namespace model {

inline constexpr int kChannels = 16;
inline constexpr int kEventColumns = 6;
inline constexpr int kKeySlots = kChannels * kEventColumns;  // 96
inline constexpr int kConfigurationBytes = 48;

// Byte offsets inside Configuration.
inline constexpr int kFunctionByte = 0;       // 0..15: function code of channel 1..16 (one-hot)
inline constexpr int kReductionByte = 16;     // 16..31: reduction 1:N of channel 1..16 (0 = unset)
inline constexpr int kPhaseBFlagsByte = 32;   // 32, 33: discard phase B, bit per channel
inline constexpr int kLengthByte = 40;        // keystroke length, ms
inline constexpr int kPauseByte = 41;         // keystroke pause, ms
inline constexpr int kFixedLayoutByte = 42;   // 1 = board's fixed key layout in use
inline constexpr int kOverrunFlagsByte = 43;  // 43, 44: overrun, bit per channel
inline constexpr int kFirmwareByte = 46;      // 46, 47: firmware version, two decimal digits each
// Bytes 45 to 47 are the board's own (46 and 47 its firmware version): a write carries them, but a
// board has no reason to take them from a file or another board, so what a board holds after a
// write is compared without them.
inline constexpr int kBoardsOwnFirstByte = 45;
inline constexpr int kBoardsOwnLastByte = 47;

struct ConfigImage;
// The byte at `offset` of the 240 is one of the board's own.
constexpr bool IsBoardsOwnByte(int offset) {
    return offset >= kBoardsOwnFirstByte && offset <= kBoardsOwnLastByte;
}
// A board that was written `written` holds it: every byte but the board's own is the same.
bool HoldsWritten(const ConfigImage& onBoard, const ConfigImage& written);
// A board that keeps its own bytes on a write: `image`, just written, takes them back from
// `held`, what the board held before.
void KeepBoardsOwnBytes(ConfigImage& image, const ConfigImage& held);

struct ConfigImage {
    uint8_t Configuration[kConfigurationBytes];  // offset 0: see the byte offsets above
    uint8_t Modifier[kKeySlots];                 // offset 48: HID modifier byte of each key slot
    uint8_t UsageID[kKeySlots];                  // offset 144: HID keyboard usage ID of each slot

    bool operator==(const ConfigImage&) const = default;
};
static_assert(sizeof(ConfigImage) == 240, "the image must match the board's 240 bytes");

// The channel functions, in the order of the function choice.
enum selections {
    SINGLE_ENCODER = 0,
    DUAL_ENCODER = 1,
    ENCODER_WITH_PUSHBUTTON = 2,
    ENCODER_AND_SWITCH = 3,
    PUSHBUTTONS = 4,
    SWITCHES = 5,
};
inline constexpr int kNoFunctionIndex = 6;  // the "-" entry
inline constexpr int kNoEntry = -1;         // a choice that shows nothing

// The function choice's entries, by choice index; the window and the key map sheet name
// functions alike. Marked for the catalogue: whoever shows one to a person looks it up.
inline constexpr std::array<const char*, kNoFunctionIndex + 1> kFunctionNames = {
    // TRANSLATORS: a channel's function: one rotary encoder.
    wxTRANSLATE("Single Encoder"),
    // TRANSLATORS: a channel's function: two rotary encoders.
    wxTRANSLATE("Dual Encoder"),
    // TRANSLATORS: a channel's function: a rotary encoder with its pushbutton (short: a choice).
    wxTRANSLATE("Encoder + PushBtn"),
    // TRANSLATORS: a channel's function: a rotary encoder and a switch.
    wxTRANSLATE("Encoder + Switch"),
    // TRANSLATORS: a channel's function: pushbuttons.
    wxTRANSLATE("Pushbutton"),
    // TRANSLATORS: a channel's function: switches, a key sent when on and another when off.
    wxTRANSLATE("Switch (ON + OFF)"),
    "-",  // no function: the same in every language
};

// Modifier byte bits, as in a USB HID keyboard report.
inline constexpr uint8_t kModCtrl = 0x01;
inline constexpr uint8_t kModShift = 0x02;
inline constexpr uint8_t kModAlt = 0x04;

// Choice index -> function code: 0..5 give 1 << index, anything else (the "-" entry) 0.
uint8_t FunctionCodeFromIndex(int index);

// Function code -> choice index: the six codes give 0..5, 0 gives 6, anything else -1.
int Encoder(uint8_t BitPos);

// Bit mask of the event columns (bit 0 = column 1) whose key buttons a function index uses;
// no function and unknown indexes use none.
unsigned UsedEventColumns(int functionIndex);

// True for the encoder functions, whose reduction choice applies.
bool ReductionApplies(int functionIndex);

// Reduction value -> choice index: 0 shows no entry, 1..8 show 1:1..1:8, larger values 1:1.
int ReductionIndex(uint8_t value);

// Key slot of a channel (1..16) and event column (1..6), and back.
constexpr int SlotOf(int channel, int column) {
    return 16 * (column - 1) + (channel - 1);
}
constexpr int ChannelOfSlot(int slot) {
    return slot % 16 + 1;
}
constexpr int ColumnOfSlot(int slot) {
    return slot / 16 + 1;
}

// Per-channel flag bits: channel c is bit (c-1) mod 8 of the flag pair's byte (c-1) div 8.
bool ChannelFlag(const ConfigImage& image, int firstFlagByte, int channel);
void SetChannelFlag(ConfigImage& image, int firstFlagByte, int channel, bool on);

// "%x.%x.%x.%x" of bytes 46 and 47 split into decimal digits.
std::string FirmwareText(const ConfigImage& image);

// Reads a decimal number the way a plain text-to-integer conversion does (leading blanks, an
// optional sign, digits up to the first other character; no digits give 0) and returns its low
// 8 bits. Numbers of any length are read in full, modulo 256, without overflow.
uint8_t LowByteOfDecimal(std::string_view text);

// The keystroke timings a user may type (Length and Pause, ms).
inline constexpr int kFirstTiming = 1;
inline constexpr int kLastTiming = 250;

// A typed timing: a whole number from kFirstTiming to kLastTiming, blanks around it allowed;
// nothing for any other text (a sign, other characters, no digits, out of range).
std::optional<uint8_t> TimingOfText(std::string_view text);

// A recognisable fill for trying boards and files: byte i holds seed + 7 i, so each byte differs
// from its neighbours and images of different seeds differ.
ConfigImage PatternImage(unsigned seed);

}  // namespace model
