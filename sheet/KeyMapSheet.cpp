#include "sheet/KeyMapSheet.h"

#include <algorithm>
#include <array>

#include <wx/translation.h>

#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"
#include "model/Keystrokes.h"
#include "texts/Translate.h"

namespace sheet {

namespace {

// One heading per event column, the same for every function: a channel has up to three inputs,
// and each input sends on one or two events. The legend says which input is which.
constexpr std::array<const char*, model::kEventColumns> kEventHeadings = {
    // TRANSLATORS: a column of the key map: the key input 1 sends turned right (clockwise) or on.
    wxTRANSLATE("1 right/on"),
    // TRANSLATORS: input 1 turned left (counter-clockwise) or switched off.
    wxTRANSLATE("1 left/off"),
    wxTRANSLATE("2 right/on"),
    wxTRANSLATE("2 left/off"),
    // TRANSLATORS: input 3 pressed or switched on.
    wxTRANSLATE("3 on"),
    // TRANSLATORS: input 3 switched off.
    wxTRANSLATE("3 off"),
};
constexpr std::array<const char*, 2> kLegend = {
    wxTRANSLATE("Inputs: 1 the encoder (of two, encoder 1), pushbutton 1 or switch 1; 2 encoder "
                "2, the encoder's pushbutton or switch, pushbutton 2 or switch 2; 3 pushbutton 3 "
                "or switch 3."),
    wxTRANSLATE("right/left: turned clockwise/counter-clockwise; on: pressed or switched on; off: "
                "switched off."),
};
constexpr std::array<const char*, 3> kChannelHeadings = {
    // TRANSLATORS: a column of the key map: the channel's number.
    wxTRANSLATE("Channel"),
    // TRANSLATORS: a column of the key map: what is wired to the channel (encoder, pushbuttons...).
    wxTRANSLATE("Function"),
    // TRANSLATORS: a column of the key map: how many encoder pulses make one keystroke ("1:4").
    wxTRANSLATE("Reduction"),
};
// The function's name in a row, after the channel's number.
constexpr size_t kFunctionColumn = 1;

// TRANSLATORS: a column of the key map: the name the user gave the channel ("HDG knob").
constexpr char kNameHeading[] = wxTRANSLATE("Name");

std::string SourceLine(const Source& source) {
    struct Line {
        std::string operator()(const Unnamed&) const { return {}; }
        std::string operator()(const FromBoard& board) const {
            // TRANSLATORS: where the key map's configuration was read: a serial number, then a
            // firmware version ("1.2.3.4").
            return texts::Format("Board %s, firmware %s", board.serial.c_str(),
                                 board.firmware.c_str());
        }
        std::string operator()(const FromFile& file) const {
            // TRANSLATORS: where the key map's configuration was loaded from: a file's name.
            return texts::Format("File %s", file.fileName.c_str());
        }
    };
    return std::visit(Line{}, source);
}

std::string TimingLine(const model::ConfigImage& image) {
    return texts::Format("Keystroke length %d ms, pause %d ms",
                         int{image.Configuration[model::kLengthByte]},
                         int{image.Configuration[model::kPauseByte]});
}

// As the reduction choice shows it: blank where it does not apply or is unset.
std::string ReductionText(const model::ConfigImage& image, int channel, int function) {
    if (!model::ReductionApplies(function)) return {};
    // Channels count from 1, so channel 1 reads the byte at kReductionByte itself. The index
    // counts from 0: index 3 shows as "1:4".
    const int index =
        model::ReductionIndex(image.Configuration[model::kReductionByte + channel - 1]);
    return index == model::kNoEntry ? std::string() : "1:" + std::to_string(index + 1);
}

// The function must be a valid index into kFunctionNames; BuildSheet skips the channels without
// one before it calls this.
std::vector<std::string> ChannelRow(const model::ConfigImage& image, int channel, bool withKeys,
                                    const KeyNamer& keyName) {
    const int function = model::FunctionOf(image, channel);
    std::vector<std::string> row = {std::to_string(channel), model::kFunctionNames[function],
                                    ReductionText(image, channel, function)};
    if (!withKeys) return row;
    const unsigned used = model::UsedEventColumns(function);
    for (int column = 1; column <= model::kEventColumns; ++column) {
        const int slot = model::SlotOf(channel, column);
        // Bit 0 stands for column 1: a mask of 5 (binary 101) fills columns 1 and 3. An unused
        // column still gets an empty cell, so that later keys stay under their headings, and bytes
        // left in its slot are not shown.
        const bool isUsed = used & (1u << (column - 1));
        row.push_back(isUsed ? keyName(image.Modifier[slot], image.UsageID[slot]) : "");
    }
    return row;
}

}  // namespace

std::string KeyButtonText(uint8_t modifier, uint8_t usage) {
    const std::string label = keys::KeyLabel(modifier, keys::UsageName(usage));
    // A label " ctl+F5" gives first = 1 and so "ctl+F5". A label that is empty or all blanks has
    // no such position, and substr would throw on npos.
    const size_t first = label.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : label.substr(first);
}

Sheet BuildSheet(const model::NamedImage& configuration, const Source& source,
                 const KeyNamer& keyName) {
    const model::ConfigImage& image = configuration.image;
    Sheet sheet;
    // TRANSLATORS: the title of the sheet that lists which keystroke each input sends.
    sheet.title = texts::Tr("Key map");
    if (std::string line = SourceLine(source); !line.empty()) sheet.notes.push_back(line);
    sheet.notes.push_back(TimingLine(image));
    const bool withKeys = !model::FixedLayoutInUse(image);
    if (withKeys) {
        for (const char* line : kLegend) sheet.notes.push_back(texts::Tr(line));
    } else {
        sheet.notes.push_back(texts::Tr(
            "The board sends its fixed key layout: the keys set for the channels are not sent."));
    }
    sheet.headings.assign(kChannelHeadings.begin(), kChannelHeadings.end());
    if (withKeys)
        sheet.headings.insert(sheet.headings.end(), kEventHeadings.begin(), kEventHeadings.end());
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        const int function = model::FunctionOf(image, channel);
        if (function < 0 || function == model::kNoFunctionIndex) continue;
        sheet.rows.push_back(ChannelRow(image, channel, withKeys, keyName));
        sheet.names.push_back(configuration.names[channel - 1]);
    }
    if (sheet.rows.empty()) sheet.notes.push_back(texts::Tr("No channel has a function."));
    return sheet;
}

Table TableOf(const Sheet& sheet, Readers readers) {
    Table table{sheet.headings, sheet.rows};
    if (readers == Readers::People) {
        for (std::string& heading : table.headings) heading = texts::Tr(heading.c_str());
        for (auto& row : table.rows) row[kFunctionColumn] = texts::Tr(row[kFunctionColumn].c_str());
    }
    if (std::ranges::all_of(sheet.names, [](const std::string& n) { return n.empty(); })) {
        return table;
    }
    const auto insert = [readers](std::vector<std::string>& cells, const std::string& name) {
        cells.insert(readers == Readers::Programs ? cells.end() : cells.begin() + 1, name);
    };
    insert(table.headings, readers == Readers::People ? texts::Tr(kNameHeading) : kNameHeading);
    for (size_t row = 0; row < table.rows.size(); ++row) insert(table.rows[row], sheet.names[row]);
    return table;
}

}  // namespace sheet
