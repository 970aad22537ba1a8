#include "cli/ImageDiff.h"

#include <functional>

#include "keys/ChannelNames.h"
#include "model/Keystrokes.h"
#include "sheet/KeyMapSheet.h"

namespace cli {
namespace {

using model::ConfigImage;
using model::NamedImage;

// One thing the window shows, named, with its text for a configuration and the bytes it is made
// of; an item of no bytes (a channel's name) differs when its text does.
struct Item {
    std::string name;
    std::function<std::string(const NamedImage&)> text;
    std::vector<int> bytes;  // offsets into the 240 bytes
    bool oneBit = false;     // a channel's flag: its byte holds seven other channels' flags
};

std::string Number(unsigned value) {
    return std::to_string(value);
}

std::string FunctionText(const ConfigImage& image, int channel) {
    const uint8_t code = image.Configuration[model::kFunctionByte + channel - 1];
    const int index = model::Encoder(code);
    return index >= 0 ? model::kFunctionNames[index] : "unknown code " + Number(code);
}

std::string ReductionText(const ConfigImage& image, int channel) {
    const uint8_t value = image.Configuration[model::kReductionByte + channel - 1];
    if (value == 0) return "not set";
    const std::string shown = keys::ReductionNames()[model::ReductionIndex(value)];
    // Values beyond 1:8 show as 1:1: say what is stored so that the two tell apart.
    return value <= keys::ReductionNames().size() ? shown
                                                  : shown + " (stored as " + Number(value) + ")";
}

std::string NameText(const std::string& name) {
    return name.empty() ? "no name" : '"' + name + '"';
}

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

std::string KeystrokeOf(const ConfigImage& image, int slot) {
    const std::string text = sheet::KeyButtonText(image.Modifier[slot], image.UsageID[slot]);
    if (image.UsageID[slot] != 0 && sheet::KeyButtonText(0, image.UsageID[slot]).empty()) {
        return text + "usage " + Number(image.UsageID[slot]);  // a key without a name
    }
    return text.empty() ? "not set" : text;
}

std::string FixedLayoutText(const ConfigImage& image) {
    const uint8_t value = image.Configuration[model::kFixedLayoutByte];
    if (value <= 1) return model::FixedLayoutInUse(image) ? "in use" : "not in use";
    return "not in use (stored as " + Number(value) + ")";
}

constexpr int kModifierOffset = model::kConfigurationBytes;
constexpr int kUsageOffset = kModifierOffset + model::kKeySlots;

std::vector<Item> Items() {
    std::vector<Item> items;
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        const std::string name = "channel " + Number(channel);
        const int flagByte = (channel - 1) / 8;
        // The board holds no name: no byte, and no part of what a write changes on a board.
        items.push_back({name + " name",
                         [channel](const NamedImage& c) { return NameText(c.names[channel - 1]); },
                         {}});
        items.push_back({name + " function",
                         [channel](const NamedImage& c) { return FunctionText(c.image, channel); },
                         {model::kFunctionByte + channel - 1}});
        items.push_back({name + " reduction",
                         [channel](const NamedImage& c) { return ReductionText(c.image, channel); },
                         {model::kReductionByte + channel - 1}});
        items.push_back({name + " phase A only",
                         [channel](const NamedImage& c) {
                             return OnOff(
                                 model::ChannelFlag(c.image, model::kPhaseBFlagsByte, channel));
                         },
                         {model::kPhaseBFlagsByte + flagByte},
                         true});
        items.push_back({name + " overrun",
                         [channel](const NamedImage& c) {
                             return OnOff(
                                 model::ChannelFlag(c.image, model::kOverrunFlagsByte, channel));
                         },
                         {model::kOverrunFlagsByte + flagByte},
                         true});
        // Two columns share a heading ("UP or ON" of either encoder): the number tells them apart.
        for (int column = 1; column <= model::kEventColumns; ++column) {
            const int slot = model::SlotOf(channel, column);
            items.push_back(
                {name + ", column " + Number(column) + ", " + keys::KeyColumnName(column),
                 [slot](const NamedImage& c) { return KeystrokeOf(c.image, slot); },
                 {kModifierOffset + slot, kUsageOffset + slot}});
        }
    }
    const auto milliseconds = [](int byte) {
        return [byte](const NamedImage& c) { return Number(c.image.Configuration[byte]) + " ms"; };
    };
    items.push_back({"keystroke length", milliseconds(model::kLengthByte), {model::kLengthByte}});
    items.push_back({"keystroke pause", milliseconds(model::kPauseByte), {model::kPauseByte}});
    items.push_back({"fixed key layout",
                     [](const NamedImage& c) { return FixedLayoutText(c.image); },
                     {model::kFixedLayoutByte}});
    items.push_back({"firmware version",
                     [](const NamedImage& c) { return model::FirmwareText(c.image); },
                     {model::kFirmwareByte, model::kFirmwareByte + 1}});
    return items;
}

const uint8_t* BytesOf(const ConfigImage& image) {
    return reinterpret_cast<const uint8_t*>(&image);
}

std::string Stored(const ConfigImage& image, const Item& item) {
    std::string stored;
    for (const int byte : item.bytes) {
        stored += (stored.empty() ? "" : " ") + Number(BytesOf(image)[byte]);
    }
    return stored;
}

}  // namespace

std::vector<Difference> Differences(const NamedImage& before, const NamedImage& after) {
    static const std::vector<Item> items = Items();
    std::vector<Difference> differences;
    bool named[sizeof(ConfigImage)] = {};
    for (const Item& item : items) {
        bool differs = false;
        for (const int byte : item.bytes) {
            named[byte] = true;
            differs = differs || BytesOf(before.image)[byte] != BytesOf(after.image)[byte];
        }
        if (item.bytes.empty()) differs = item.text(before) != item.text(after);
        if (!differs) continue;
        std::string a = item.text(before), b = item.text(after);
        if (a == b) {
            if (item.oneBit) continue;  // another channel's flag changed
            // Shown alike, stored differently (a modifier bit the window does not show, say).
            a += " (stored as " + Stored(before.image, item) + ")";
            b += " (stored as " + Stored(after.image, item) + ")";
        }
        const bool boardsOwn = !item.bytes.empty() && model::IsBoardsOwnByte(item.bytes.front());
        differences.push_back({item.name, std::move(a), std::move(b), boardsOwn});
    }
    for (size_t byte = 0; byte < sizeof(ConfigImage); ++byte) {
        if (named[byte] || BytesOf(before.image)[byte] == BytesOf(after.image)[byte]) continue;
        differences.push_back(
            {"byte " + Number(static_cast<unsigned>(byte)), Number(BytesOf(before.image)[byte]),
             Number(BytesOf(after.image)[byte]), model::IsBoardsOwnByte(static_cast<int>(byte))});
    }
    return differences;
}

}  // namespace cli
