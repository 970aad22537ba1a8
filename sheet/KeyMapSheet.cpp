#include "sheet/KeyMapSheet.h"

#include <algorithm>
#include <array>

#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"
#include "model/Keystrokes.h"

namespace sheet {

namespace {

// One heading per event column, the same for every function: a channel has up to three inputs,
// and each input sends on one or two events. The legend says which input is which.
constexpr std::array<const char*, model::kEventColumns> kEventHeadings = {
    "1 right/on", "1 left/off", "2 right/on", "2 left/off", "3 on", "3 off",
};
constexpr std::array<const char*, 2> kLegend = {
    "Inputs: 1 the encoder (of two, encoder 1), pushbutton 1 or switch 1; 2 encoder 2, the "
    "encoder's pushbutton or switch, pushbutton 2 or switch 2; 3 pushbutton 3 or switch 3.",
    "right/left: turned clockwise/counter-clockwise; on: pressed or switched on; off: switched "
    "off.",
};

constexpr char kNameHeading[] = "Name";

std::string SourceLine(const Source& source) {
    struct Line {
        std::string operator()(const Unnamed&) const { return {}; }
        std::string operator()(const FromBoard& board) const {
            return "Board " + board.serial + ", firmware " + board.firmware;
        }
        std::string operator()(const FromFile& file) const { return "File " + file.fileName; }
    };
    return std::visit(Line{}, source);
}

std::string TimingLine(const model::ConfigImage& image) {
    return "Keystroke length " + std::to_string(image.Configuration[model::kLengthByte]) +
           " ms, pause " + std::to_string(image.Configuration[model::kPauseByte]) + " ms";
}

// As the reduction choice shows it: blank where it does not apply or is unset.
std::string ReductionText(const model::ConfigImage& image, int channel, int function) {
    if (!model::ReductionApplies(function)) return {};
    const int index =
        model::ReductionIndex(image.Configuration[model::kReductionByte + channel - 1]);
    return index == model::kNoEntry ? std::string() : "1:" + std::to_string(index + 1);
}

std::vector<std::string> ChannelRow(const model::ConfigImage& image, int channel, bool withKeys,
                                    const KeyNamer& keyName) {
    const int function = model::FunctionOf(image, channel);
    std::vector<std::string> row = {std::to_string(channel), model::kFunctionNames[function],
                                    ReductionText(image, channel, function)};
    if (!withKeys) return row;
    const unsigned used = model::UsedEventColumns(function);
    for (int column = 1; column <= model::kEventColumns; ++column) {
        const int slot = model::SlotOf(channel, column);
        const bool isUsed = used & (1u << (column - 1));
        row.push_back(isUsed ? keyName(image.Modifier[slot], image.UsageID[slot]) : "");
    }
    return row;
}

}  // namespace

std::string KeyButtonText(uint8_t modifier, uint8_t usage) {
    const std::string label = keys::KeyLabel(modifier, keys::UsageName(usage));
    const size_t first = label.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : label.substr(first);
}

Sheet BuildSheet(const model::NamedImage& configuration, const Source& source,
                 const KeyNamer& keyName) {
    const model::ConfigImage& image = configuration.image;
    Sheet sheet;
    sheet.title = "Key map";
    if (std::string line = SourceLine(source); !line.empty()) sheet.notes.push_back(line);
    sheet.notes.push_back(TimingLine(image));
    const bool withKeys = !model::FixedLayoutInUse(image);
    if (withKeys) {
        sheet.notes.insert(sheet.notes.end(), kLegend.begin(), kLegend.end());
    } else {
        sheet.notes.push_back(
            "The board sends its fixed key layout: the keys set for the channels are not sent.");
    }
    sheet.headings = {"Channel", "Function", "Reduction"};
    if (withKeys)
        sheet.headings.insert(sheet.headings.end(), kEventHeadings.begin(), kEventHeadings.end());
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        const int function = model::FunctionOf(image, channel);
        if (function < 0 || function == model::kNoFunctionIndex) continue;
        sheet.rows.push_back(ChannelRow(image, channel, withKeys, keyName));
        sheet.names.push_back(configuration.names[channel - 1]);
    }
    if (sheet.rows.empty()) sheet.notes.push_back("No channel has a function.");
    return sheet;
}

Table TableOf(const Sheet& sheet, NameColumn place) {
    Table table{sheet.headings, sheet.rows};
    if (std::ranges::all_of(sheet.names, [](const std::string& n) { return n.empty(); })) {
        return table;
    }
    const auto insert = [place](std::vector<std::string>& cells, const std::string& name) {
        cells.insert(place == NameColumn::Last ? cells.end() : cells.begin() + 1, name);
    };
    insert(table.headings, kNameHeading);
    for (size_t row = 0; row < table.rows.size(); ++row) insert(table.rows[row], sheet.names[row]);
    return table;
}

}  // namespace sheet
