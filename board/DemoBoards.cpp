#include "board/DemoBoards.h"

#include <cstdlib>
#include <fstream>
#include <span>
#include <string>

#include "board/SimulatedHid.h"

namespace board {

namespace {

using model::kModAlt;
using model::kModCtrl;
using model::kModShift;

// HID Keyboard/Keypad usage IDs of the sample keys.
enum Usage : uint8_t {
    kA = 0x04,
    kB = 0x05,
    kC = 0x06,
    kD = 0x07,
    // Letters run on from A without gaps, so M, the thirteenth, is 0x04 + 12 = 0x10.
    kM = 0x10,
    kP = 0x13,
    kS = 0x16,
    kZ = 0x1D,
    k1 = 0x1E,
    k2 = 0x1F,
    k3 = 0x20,
    kEnter = 0x28,
    kEscape = 0x29,
    kSpace = 0x2C,
    kF1 = 0x3A,
    kF2 = 0x3B,
    kF3 = 0x3C,
    kF5 = 0x3E,
    kF6 = 0x3F,
    kF7 = 0x40,
    kF8 = 0x41,
    kPageUp = 0x4B,
    kPageDown = 0x4E,
    kRight = 0x4F,
    kLeft = 0x50,
    kDown = 0x51,
    kUp = 0x52,
    kKeypadMinus = 0x56,
    kKeypadPlus = 0x57,
};

// Both bytes go into the image unchanged, at the same slot of its Modifier and UsageID arrays.
struct Keystroke {
    uint8_t modifier;
    uint8_t usage;
};

struct ChannelSample {
    int channel;  // 1..16
    model::selections function;
    uint8_t reduction;  // 0: never set
    bool discardPhaseB;
    bool overrun;
    // A row may stop after its last used column, as the missing ones are zeroed. A gap in the
    // middle needs an explicit {}, or the later keys would move to lower columns.
    Keystroke keys[model::kEventColumns];  // event columns 1..6; {0, 0} for none
};

// The span only refers to a channel table, which must outlive the sample; here both are static.
struct BoardSample {
    uint8_t firmware[2];  // bytes 46 and 47
    std::span<const ChannelSample> channels;
};

constexpr model::selections kSingle = model::SINGLE_ENCODER;
constexpr model::selections kDual = model::DUAL_ENCODER;
constexpr model::selections kWithButton = model::ENCODER_WITH_PUSHBUTTON;
constexpr model::selections kWithSwitch = model::ENCODER_AND_SWITCH;
constexpr model::selections kButtons = model::PUSHBUTTONS;
constexpr model::selections kSwitches = model::SWITCHES;

// clang-format off
// A media and navigation panel.
const ChannelSample kChannelsOne[] = {
    // ch function    red  phase B overrun  event columns 1..6
    {1, kSingle,      1,   false,  true,  {{0, kUp}, {0, kDown}}},
    {2, kDual,        2,   true,   false, {{0, kRight}, {0, kLeft}, {0, kPageUp}, {0, kPageDown}}},
    {3, kWithButton,  4,   false,  false, {{kModCtrl, kKeypadPlus}, {kModCtrl, kKeypadMinus},
                                           {0, kEnter}}},
    {4, kButtons,     0,   false,  false, {{0, kF1}, {}, {0, kF2}, {}, {0, kF3}}},
    {5, kSwitches,    0,   false,  false, {{kModShift, kA}, {0, kB}, {kModAlt, kC}, {0, kD},
                                           {0, k1}, {0, k2}}},
    {6, kButtons,     0,   false,  false, {{0, kSpace}, {}, {0, kEscape}, {},
                                           {kModCtrl | kModShift, kM}}},
};

// A flight-simulator panel: encoders with switches and a row of pushbuttons.
const ChannelSample kChannelsTwo[] = {
    // ch function    red  phase B overrun  event columns 1..6
    {1,  kWithSwitch, 8,   false,  true,  {{0, kUp}, {0, kDown}, {kModAlt, kA}, {kModAlt, kZ}}},
    {2,  kWithSwitch, 3,   true,   true,  {{0, kRight}, {0, kLeft}, {kModCtrl, kP}, {kModCtrl, kS}}},
    {9,  kButtons,    0,   false,  false, {{0, kF5}, {}, {0, kF6}, {}, {0, kF7}}},
    {10, kButtons,    0,   false,  false, {{0, kF8}, {}, {kModShift, k3}, {}, {0, kEnter}}},
    {16, kSingle,     1,   false,  false, {{kModCtrl, kUp}, {kModCtrl, kDown}}},
};
// clang-format on

const BoardSample kSamples[] = {
    {{12, 34}, kChannelsOne},  // firmware 1.2.3.4
    {{13, 5}, kChannelsTwo},   // firmware 1.3.0.5
};

// The image starts zeroed and each row overwrites only its own channel's places, so the order of
// the rows doesn't matter as long as no channel occurs twice.
model::ConfigImage ImageOf(const BoardSample& sample) {
    model::ConfigImage image{};
    image.Configuration[model::kLengthByte] = 10;
    image.Configuration[model::kPauseByte] = 5;
    image.Configuration[model::kFirmwareByte] = sample.firmware[0];
    image.Configuration[model::kFirmwareByte + 1] = sample.firmware[1];
    for (const ChannelSample& channel : sample.channels) {
        // Channels count from 1 and the bytes from 0: channel 16 lands 15 bytes after
        // kFunctionByte.
        image.Configuration[model::kFunctionByte + channel.channel - 1] =
            model::FunctionCodeFromIndex(channel.function);
        image.Configuration[model::kReductionByte + channel.channel - 1] = channel.reduction;
        model::SetChannelFlag(image, model::kPhaseBFlagsByte, channel.channel,
                              channel.discardPhaseB);
        model::SetChannelFlag(image, model::kOverrunFlagsByte, channel.channel, channel.overrun);
        // Columns count from 1 too, so column 3 reads keys[2]. Unused columns are written as
        // zeros.
        for (int column = 1; column <= model::kEventColumns; ++column) {
            const int slot = model::SlotOf(channel.channel, column);
            image.Modifier[slot] = channel.keys[column - 1].modifier;
            image.UsageID[slot] = channel.keys[column - 1].usage;
        }
    }
    return image;
}

}  // namespace

model::ConfigImage DemoImage(int board) {
    // Any number but 0 gives the second sample, so no argument can index past the table.
    return ImageOf(kSamples[board == 0 ? 0 : 1]);
}

std::unique_ptr<HidPlatform> MakeDemoPlatform() {
    auto platform = std::make_unique<SimulatedHid>();
    platform->AddBoard(L"SIM-0001", DemoImage(0));
    platform->AddBoard(L"SIM-0002", DemoImage(1));
    if (const char* gate = std::getenv(kWriteGateVariable); gate && *gate) {
        // A named pipe blocks the open until a writer comes, and the read until it writes or
        // goes: the test that holds it knows that the write is at the board, and for how long.
        platform->Before(SimulatedHid::Call::SendFeatureReport, 1,
                         [path = std::string(gate)] { std::ifstream(path).get(); });
    }
    return platform;
}

}  // namespace board
