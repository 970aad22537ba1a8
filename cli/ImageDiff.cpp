#include "cli/ImageDiff.h"

#include <wx/translation.h>

#include <functional>

#include "keys/ChannelNames.h"
#include "model/Keystrokes.h"
#include "sheet/KeyMapSheet.h"
#include "texts/Translate.h"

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
    if (index >= 0) return texts::Tr(model::kFunctionNames[index]);
    // TRANSLATORS: a channel's function byte that names no function: its value.
    return texts::Format("unknown code %u", unsigned{code});
}

// "... (stored as 3)": a value shown as another one is, with what is stored.
std::string WithStored(const std::string& shown, const std::string& stored) {
    // TRANSLATORS: a setting as the window shows it, and the number (or numbers) stored for it.
    return texts::Format("%s (stored as %s)", shown.c_str(), stored.c_str());
}

std::string ReductionText(const ConfigImage& image, int channel) {
    const uint8_t value = image.Configuration[model::kReductionByte + channel - 1];
    if (value == 0) return wxGETTEXT_IN_CONTEXT("a channel's reduction", "not set").utf8_string();
    const std::string shown = texts::Tr(keys::ReductionNames()[model::ReductionIndex(value)]);
    // Values beyond 1:8 show as 1:1: say what is stored so that the two tell apart.
    return value <= keys::ReductionNames().size() ? shown : WithStored(shown, Number(value));
}

std::string NameText(const std::string& name) {
    if (name.empty()) return texts::Tr("no name");
    // TRANSLATORS: a channel's name, in quotes.
    return texts::Format("\"%s\"", name.c_str());
}

std::string OnOff(bool on) {
    // TRANSLATORS: a channel's flag (phase A only, overrun) is set.
    if (on) return texts::Tr("on");
    // TRANSLATORS: a channel's flag (phase A only, overrun) is not set.
    return texts::Tr("off");
}

std::string KeystrokeOf(const ConfigImage& image, int slot) {
    const std::string text = sheet::KeyButtonText(image.Modifier[slot], image.UsageID[slot]);
    if (image.UsageID[slot] != 0 && sheet::KeyButtonText(0, image.UsageID[slot]).empty()) {
        // TRANSLATORS: a key without a name: its modifiers ("ctl+", "alt+shft+", or nothing) and
        // its USB usage number.
        return texts::Format("%susage %u", text.c_str(), unsigned{image.UsageID[slot]});
    }
    return text.empty() ? wxGETTEXT_IN_CONTEXT("a keystroke", "not set").utf8_string() : text;
}

std::string FixedLayoutText(const ConfigImage& image) {
    const uint8_t value = image.Configuration[model::kFixedLayoutByte];
    // TRANSLATORS: the fixed key layout is not in use.
    const std::string notInUse = texts::Tr("not in use");
    if (value > 1) return WithStored(notInUse, Number(value));
    // TRANSLATORS: the fixed key layout is in use.
    return model::FixedLayoutInUse(image) ? texts::Tr("in use") : notInUse;
}

constexpr int kModifierOffset = model::kConfigurationBytes;
constexpr int kUsageOffset = kModifierOffset + model::kKeySlots;

// The items with their names in the user's language, made for each comparison.
std::vector<Item> Items() {
    std::vector<Item> items;
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        const int flagByte = (channel - 1) / 8;
        // The board holds no name: no byte, and no part of what a write changes on a board.
        // TRANSLATORS: %d is the channel's number (1 to 16).
        items.push_back({texts::Format("channel %d name", channel),
                         [channel](const NamedImage& c) { return NameText(c.names[channel - 1]); },
                         {}});
        // TRANSLATORS: %d is the channel's number (1 to 16).
        items.push_back({texts::Format("channel %d function", channel),
                         [channel](const NamedImage& c) { return FunctionText(c.image, channel); },
                         {model::kFunctionByte + channel - 1}});
        // TRANSLATORS: %d is the channel's number (1 to 16).
        items.push_back({texts::Format("channel %d reduction", channel),
                         [channel](const NamedImage& c) { return ReductionText(c.image, channel); },
                         {model::kReductionByte + channel - 1}});
        // TRANSLATORS: %d is the channel's number (1 to 16); "phase A only" is its flag.
        items.push_back({texts::Format("channel %d phase A only", channel),
                         [channel](const NamedImage& c) {
                             return OnOff(
                                 model::ChannelFlag(c.image, model::kPhaseBFlagsByte, channel));
                         },
                         {model::kPhaseBFlagsByte + flagByte},
                         true});
        // TRANSLATORS: %d is the channel's number (1 to 16); "overrun" is its flag.
        items.push_back({texts::Format("channel %d overrun", channel),
                         [channel](const NamedImage& c) {
                             return OnOff(
                                 model::ChannelFlag(c.image, model::kOverrunFlagsByte, channel));
                         },
                         {model::kOverrunFlagsByte + flagByte},
                         true});
        // Two columns share a heading ("UP or ON" of either encoder): the number tells them apart.
        for (int column = 1; column <= model::kEventColumns; ++column) {
            const int slot = model::SlotOf(channel, column);
            const std::string heading = texts::Tr(keys::KeyColumnName(column));
            items.push_back(
                // TRANSLATORS: a key slot: the channel's number (1 to 16), the event column's
                // number (1 to 6) and its heading ("UP or ON", ...).
                {texts::Format("channel %d, column %d, %s", channel, column, heading.c_str()),
                 [slot](const NamedImage& c) { return KeystrokeOf(c.image, slot); },
                 {kModifierOffset + slot, kUsageOffset + slot}});
        }
    }
    const auto milliseconds = [](int byte) {
        return [byte](const NamedImage& c) {
            // TRANSLATORS: a time in milliseconds.
            return texts::Format("%u ms", unsigned{c.image.Configuration[byte]});
        };
    };
    items.push_back(
        {texts::Tr("keystroke length"), milliseconds(model::kLengthByte), {model::kLengthByte}});
    items.push_back(
        {texts::Tr("keystroke pause"), milliseconds(model::kPauseByte), {model::kPauseByte}});
    items.push_back({texts::Tr("fixed key layout"),
                     [](const NamedImage& c) { return FixedLayoutText(c.image); },
                     {model::kFixedLayoutByte}});
    items.push_back({texts::Tr("firmware version"),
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
        if (!stored.empty()) stored += ' ';
        stored += Number(BytesOf(image)[byte]);
    }
    return stored;
}

}  // namespace

std::vector<Difference> Differences(const NamedImage& before, const NamedImage& after) {
    const std::vector<Item> items = Items();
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
            a = WithStored(a, Stored(before.image, item));
            b = WithStored(b, Stored(after.image, item));
        }
        const bool boardsOwn = !item.bytes.empty() && model::IsBoardsOwnByte(item.bytes.front());
        differences.push_back({item.name, std::move(a), std::move(b), boardsOwn});
    }
    for (size_t byte = 0; byte < sizeof(ConfigImage); ++byte) {
        if (named[byte] || BytesOf(before.image)[byte] == BytesOf(after.image)[byte]) continue;
        // TRANSLATORS: a byte of the board's configuration that no setting names: its offset.
        differences.push_back({texts::Format("byte %lu", static_cast<unsigned long>(byte)),
                               Number(BytesOf(before.image)[byte]),
                               Number(BytesOf(after.image)[byte]),
                               model::IsBoardsOwnByte(static_cast<int>(byte))});
    }
    return differences;
}

}  // namespace cli
