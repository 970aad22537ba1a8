#include "frame/ControlTables.h"

#include <wx/translation.h>

#include <stdexcept>

namespace frame {

namespace {

// clang-format off
constexpr ChannelRowControls kChannelRows[model::kChannels] = {
    // ch  number label                            phase-B box   overrun box    reduction     function
    {1, {8, ID_WXSTATICTEXT8, {16, 78}}, {1, ID_WXCHECKBOX1}, {17, ID_WXCHECKBOX17}, {33, ID_WXCHOICE33}, {1, ID_WXCHOICE1}},
    {2, {9, ID_WXSTATICTEXT9, {16, 102}}, {2, ID_WXCHECKBOX2}, {18, ID_WXCHECKBOX18}, {34, ID_WXCHOICE34}, {2, ID_WXCHOICE2}},
    {3, {10, ID_WXSTATICTEXT10, {16, 126}}, {3, ID_WXCHECKBOX3}, {19, ID_WXCHECKBOX19}, {35, ID_WXCHOICE35}, {3, ID_WXCHOICE3}},
    {4, {11, ID_WXSTATICTEXT11, {16, 150}}, {4, ID_WXCHECKBOX4}, {20, ID_WXCHECKBOX20}, {36, ID_WXCHOICE36}, {4, ID_WXCHOICE4}},
    {5, {12, ID_WXSTATICTEXT12, {16, 174}}, {5, ID_WXCHECKBOX5}, {21, ID_WXCHECKBOX21}, {37, ID_WXCHOICE37}, {5, ID_WXCHOICE5}},
    {6, {13, ID_WXSTATICTEXT13, {16, 198}}, {6, ID_WXCHECKBOX6}, {22, ID_WXCHECKBOX22}, {38, ID_WXCHOICE38}, {6, ID_WXCHOICE6}},
    {7, {14, ID_WXSTATICTEXT14, {16, 222}}, {7, ID_WXCHECKBOX7}, {23, ID_WXCHECKBOX23}, {39, ID_WXCHOICE39}, {7, ID_WXCHOICE7}},
    {8, {15, ID_WXSTATICTEXT15, {16, 246}}, {8, ID_WXCHECKBOX8}, {24, ID_WXCHECKBOX24}, {40, ID_WXCHOICE40}, {8, ID_WXCHOICE8}},
    {9, {16, ID_WXSTATICTEXT16, {16, 270}}, {9, ID_WXCHECKBOX9}, {25, ID_WXCHECKBOX25}, {17, ID_WXCHOICE17}, {9, ID_WXCHOICE9}},
    {10, {17, ID_WXSTATICTEXT17, {11, 292}}, {10, ID_WXCHECKBOX10}, {26, ID_WXCHECKBOX26}, {18, ID_WXCHOICE18}, {10, ID_WXCHOICE10}},
    {11, {18, ID_WXSTATICTEXT18, {11, 316}}, {11, ID_WXCHECKBOX11}, {27, ID_WXCHECKBOX27}, {19, ID_WXCHOICE19}, {11, ID_WXCHOICE11}},
    {12, {19, ID_WXSTATICTEXT19, {11, 340}}, {12, ID_WXCHECKBOX12}, {28, ID_WXCHECKBOX28}, {20, ID_WXCHOICE20}, {12, ID_WXCHOICE12}},
    {13, {20, ID_WXSTATICTEXT20, {11, 366}}, {13, ID_WXCHECKBOX13}, {29, ID_WXCHECKBOX29}, {21, ID_WXCHOICE21}, {13, ID_WXCHOICE13}},
    {14, {21, ID_WXSTATICTEXT21, {11, 389}}, {14, ID_WXCHECKBOX14}, {30, ID_WXCHECKBOX30}, {22, ID_WXCHOICE22}, {14, ID_WXCHOICE14}},
    {15, {22, ID_WXSTATICTEXT22, {11, 412}}, {15, ID_WXCHECKBOX15}, {31, ID_WXCHECKBOX31}, {23, ID_WXCHOICE23}, {15, ID_WXCHOICE15}},
    {16, {23, ID_WXSTATICTEXT23, {11, 437}}, {16, ID_WXCHECKBOX16}, {32, ID_WXCHECKBOX32}, {24, ID_WXCHOICE24}, {16, ID_WXCHOICE16}},
};

// The place in this array is the slot; the number in each row's comment is only a reading aid that
// nothing checks, so moving a row gives its button another slot. Slots run down a column of 16
// channels before the next column starts: slot = (column - 1) * 16 + channel - 1. Button 54 stands
// at slot 87, which is 5 * 16 + 7, so column 6 of channel 8. Button numbers do not follow the
// slots, and 71 and 72 do not occur.
constexpr KeyButtonControl kKeyButtons[model::kKeySlots] = {
    // slot  button  window ID          position
    {/*  0 */ 7, ID_WXBUTTON7, {276, 75}},
    {/*  1 */ 8, ID_WXBUTTON8, {276, 99}},
    {/*  2 */ 9, ID_WXBUTTON9, {276, 123}},
    {/*  3 */ 10, ID_WXBUTTON10, {276, 147}},
    {/*  4 */ 11, ID_WXBUTTON11, {276, 171}},
    {/*  5 */ 12, ID_WXBUTTON12, {276, 195}},
    {/*  6 */ 13, ID_WXBUTTON13, {276, 219}},
    {/*  7 */ 14, ID_WXBUTTON14, {276, 243}},
    {/*  8 */ 55, ID_WXBUTTON55, {276, 267}},
    {/*  9 */ 56, ID_WXBUTTON56, {276, 291}},
    {/* 10 */ 57, ID_WXBUTTON57, {276, 315}},
    {/* 11 */ 58, ID_WXBUTTON58, {276, 339}},
    {/* 12 */ 59, ID_WXBUTTON59, {276, 363}},
    {/* 13 */ 60, ID_WXBUTTON60, {276, 387}},
    {/* 14 */ 61, ID_WXBUTTON61, {276, 411}},
    {/* 15 */ 62, ID_WXBUTTON62, {276, 435}},
    {/* 16 */ 15, ID_WXBUTTON15, {410, 75}},
    {/* 17 */ 16, ID_WXBUTTON16, {410, 99}},
    {/* 18 */ 17, ID_WXBUTTON17, {410, 123}},
    {/* 19 */ 18, ID_WXBUTTON18, {410, 147}},
    {/* 20 */ 19, ID_WXBUTTON19, {410, 172}},
    {/* 21 */ 20, ID_WXBUTTON20, {410, 195}},
    {/* 22 */ 21, ID_WXBUTTON21, {410, 219}},
    {/* 23 */ 22, ID_WXBUTTON22, {410, 243}},
    {/* 24 */ 63, ID_WXBUTTON63, {410, 267}},
    {/* 25 */ 64, ID_WXBUTTON64, {410, 291}},
    {/* 26 */ 65, ID_WXBUTTON65, {410, 315}},
    {/* 27 */ 66, ID_WXBUTTON66, {410, 339}},
    {/* 28 */ 67, ID_WXBUTTON67, {410, 363}},
    {/* 29 */ 68, ID_WXBUTTON68, {410, 387}},
    {/* 30 */ 69, ID_WXBUTTON69, {410, 411}},
    {/* 31 */ 70, ID_WXBUTTON70, {410, 435}},
    {/* 32 */ 23, ID_WXBUTTON23, {544, 75}},
    {/* 33 */ 24, ID_WXBUTTON24, {544, 99}},
    {/* 34 */ 25, ID_WXBUTTON25, {544, 123}},
    {/* 35 */ 26, ID_WXBUTTON26, {544, 147}},
    {/* 36 */ 27, ID_WXBUTTON27, {544, 171}},
    {/* 37 */ 28, ID_WXBUTTON28, {544, 195}},
    {/* 38 */ 29, ID_WXBUTTON29, {544, 219}},
    {/* 39 */ 30, ID_WXBUTTON30, {544, 243}},
    {/* 40 */ 73, ID_WXBUTTON73, {544, 267}},
    {/* 41 */ 75, ID_WXBUTTON75, {544, 291}},
    {/* 42 */ 77, ID_WXBUTTON77, {544, 315}},
    {/* 43 */ 79, ID_WXBUTTON79, {544, 339}},
    {/* 44 */ 81, ID_WXBUTTON81, {544, 363}},
    {/* 45 */ 83, ID_WXBUTTON83, {544, 387}},
    {/* 46 */ 85, ID_WXBUTTON85, {544, 411}},
    {/* 47 */ 87, ID_WXBUTTON87, {544, 435}},
    {/* 48 */ 31, ID_WXBUTTON31, {678, 74}},
    {/* 49 */ 32, ID_WXBUTTON32, {678, 99}},
    {/* 50 */ 33, ID_WXBUTTON33, {678, 123}},
    {/* 51 */ 34, ID_WXBUTTON34, {678, 147}},
    {/* 52 */ 35, ID_WXBUTTON35, {678, 171}},
    {/* 53 */ 36, ID_WXBUTTON36, {678, 195}},
    {/* 54 */ 37, ID_WXBUTTON37, {678, 219}},
    {/* 55 */ 38, ID_WXBUTTON38, {678, 243}},
    {/* 56 */ 74, ID_WXBUTTON74, {678, 267}},
    {/* 57 */ 76, ID_WXBUTTON76, {678, 291}},
    {/* 58 */ 78, ID_WXBUTTON78, {678, 315}},
    {/* 59 */ 80, ID_WXBUTTON80, {678, 339}},
    {/* 60 */ 82, ID_WXBUTTON82, {678, 363}},
    {/* 61 */ 84, ID_WXBUTTON84, {678, 387}},
    {/* 62 */ 86, ID_WXBUTTON86, {678, 411}},
    {/* 63 */ 88, ID_WXBUTTON88, {678, 435}},
    {/* 64 */ 39, ID_WXBUTTON39, {812, 75}},
    {/* 65 */ 40, ID_WXBUTTON40, {812, 99}},
    {/* 66 */ 41, ID_WXBUTTON41, {812, 123}},
    {/* 67 */ 42, ID_WXBUTTON42, {812, 147}},
    {/* 68 */ 43, ID_WXBUTTON43, {812, 171}},
    {/* 69 */ 44, ID_WXBUTTON44, {812, 195}},
    {/* 70 */ 45, ID_WXBUTTON45, {812, 219}},
    {/* 71 */ 46, ID_WXBUTTON46, {812, 243}},
    {/* 72 */ 89, ID_WXBUTTON89, {812, 267}},
    {/* 73 */ 91, ID_WXBUTTON91, {812, 291}},
    {/* 74 */ 93, ID_WXBUTTON93, {812, 315}},
    {/* 75 */ 95, ID_WXBUTTON95, {812, 339}},
    {/* 76 */ 97, ID_WXBUTTON97, {812, 363}},
    {/* 77 */ 99, ID_WXBUTTON99, {812, 387}},
    {/* 78 */ 101, ID_WXBUTTON101, {812, 411}},
    {/* 79 */ 103, ID_WXBUTTON103, {812, 435}},
    {/* 80 */ 47, ID_WXBUTTON47, {946, 75}},
    {/* 81 */ 48, ID_WXBUTTON48, {946, 99}},
    {/* 82 */ 49, ID_WXBUTTON49, {946, 123}},
    {/* 83 */ 50, ID_WXBUTTON50, {946, 147}},
    {/* 84 */ 51, ID_WXBUTTON51, {946, 171}},
    {/* 85 */ 52, ID_WXBUTTON52, {946, 195}},
    {/* 86 */ 53, ID_WXBUTTON53, {946, 219}},
    {/* 87 */ 54, ID_WXBUTTON54, {946, 243}},
    {/* 88 */ 90, ID_WXBUTTON90, {946, 267}},
    {/* 89 */ 92, ID_WXBUTTON92, {946, 291}},
    {/* 90 */ 94, ID_WXBUTTON94, {946, 315}},
    {/* 91 */ 96, ID_WXBUTTON96, {946, 339}},
    {/* 92 */ 98, ID_WXBUTTON98, {946, 363}},
    {/* 93 */ 100, ID_WXBUTTON100, {946, 387}},
    {/* 94 */ 102, ID_WXBUTTON102, {946, 411}},
    {/* 95 */ 104, ID_WXBUTTON104, {946, 435}},
};

// In wxWidgets -1 leaves a dimension to the toolkit, so these controls take their natural size.
// The static lines below use it for the width alone and fix the height at 30.
constexpr Extent kDefault{-1, -1};
// Column boxes start 134 apart (274, 408, 542, ...), so a width of 131 leaves a gap of 3 between
// neighbours. The key buttons begin 2 to the right of their box's left edge.
constexpr Extent kColumnBox{131, 405};
// Spans two column boxes and the gap between them: 131 + 3 + 131 = 265. A change to the column
// width or spacing has to be carried over here.
constexpr Extent kGroupBox{265, 57};
// Set 4 in from the left edge of its group box and ending level with the first column box below:
// 278 + 127 = 405 = 274 + 131.
constexpr Extent kSubBox{127, 53};

constexpr Decoration kDecorations[] = {
    // kind                  number  window ID            label                                        position     size
    // TRANSLATORS: first line of the heading "Phase A Only" over the box that has a channel's
    // encoder count phase A alone; split the translated heading over this line and the next.
    {ControlClass::StaticText, 30, ID_WXSTATICTEXT30, wxTRANSLATE("Phase A"),                       {15, 15},   kDefault},
    // TRANSLATORS: second line of the heading "Phase A Only" (see its first line, "Phase A").
    {ControlClass::StaticText, 27, ID_WXSTATICTEXT27, wxTRANSLATE("Only"),                          {31, 29},   kDefault},
    {ControlClass::StaticLine,  1, ID_WXSTATICLINE1,  nullptr,                                      {46, 45},   {-1, 30}},
    // TRANSLATORS: first line of the heading "Over Run On" over the box that turns on an
    // encoder's overrun feature; split the translated heading over this line and the next.
    {ControlClass::StaticText, 32, ID_WXSTATICTEXT32, wxTRANSLATE("Over Run"),                      {65, 15},   kDefault},
    // TRANSLATORS: second line of the heading "Over Run On" (see its first line, "Over Run").
    {ControlClass::StaticText, 33, ID_WXSTATICTEXT33, wxTRANSLATE("On"),                            {65, 29},   kDefault},
    {ControlClass::StaticLine,  2, ID_WXSTATICLINE2,  nullptr,                                      {72, 45},   {-1, 30}},
    // TRANSLATORS: short heading of the column of encoder pulse reductions (1:1 ... 1:8).
    {ControlClass::StaticBox,  11, ID_WXSTATICBOX11,  wxTRANSLATE("Reduct"),                        {92, 57},   {51, 405}},
    // TRANSLATORS: heading of the column where each channel's function is chosen.
    {ControlClass::StaticBox,   2, ID_WXSTATICBOX2,   wxTRANSLATE("Function"),                      {147, 57},  {124, 405}},
    // TRANSLATORS: heading of a key column: the keystroke for a clockwise turn or a switch on.
    {ControlClass::StaticBox,   7, ID_WXSTATICBOX7,   wxTRANSLATE("UP or ON"),                      {274, 57},  kColumnBox},
    // TRANSLATORS: heading of a key column: the keystroke for a counter-clockwise turn or a
    // switch off.
    {ControlClass::StaticBox,   8, ID_WXSTATICBOX8,   wxTRANSLATE("DOWN or OFF"),                   {408, 57},  kColumnBox},
    {ControlClass::StaticBox,   9, ID_WXSTATICBOX9,   wxTRANSLATE("UP or ON"),                      {542, 57},  kColumnBox},
    {ControlClass::StaticBox,  10, ID_WXSTATICBOX10,  wxTRANSLATE("DOWN or OFF"),                   {676, 57},  kColumnBox},
    // TRANSLATORS: heading of a key column: the keystroke for a pushbutton pressed or a switch
    // turned on.
    {ControlClass::StaticBox,  12, ID_WXSTATICBOX12,  wxTRANSLATE("ON"),                            {810, 57},  kColumnBox},
    // TRANSLATORS: heading of a key column: the keystroke for a switch turned off.
    {ControlClass::StaticBox,  13, ID_WXSTATICBOX13,  wxTRANSLATE("OFF"),                           {944, 57},  kColumnBox},
    {ControlClass::StaticBox,   1, ID_WXSTATICBOX1,   nullptr,                                      {274, 8},   kGroupBox},
    // TRANSLATORS: heading over the first two key columns: the input's first encoder or switch.
    {ControlClass::StaticText, 24, ID_WXSTATICTEXT24, wxTRANSLATE("Encoder or Switch 1"),           {354, 8},   kDefault},
    {ControlClass::StaticBox,  14, ID_WXSTATICBOX14,  nullptr,                                      {278, 32},  kSubBox},
    {ControlClass::StaticText, 26, ID_WXSTATICTEXT26, wxTRANSLATE("Pushbutton"),                    {310, 31},  kDefault},
    {ControlClass::StaticBox,  15, ID_WXSTATICBOX15,  nullptr,                                      {542, 8},   kGroupBox},
    // TRANSLATORS: heading over the third and fourth key columns: the input's second encoder or
    // switch.
    {ControlClass::StaticText, 28, ID_WXSTATICTEXT28, wxTRANSLATE("Alternate Encoder or Switch 2"), {595, 8},   kDefault},
    {ControlClass::StaticBox,  20, ID_WXSTATICBOX20,  nullptr,                                      {546, 32},  kSubBox},
    {ControlClass::StaticText, 25, ID_WXSTATICTEXT25, wxTRANSLATE("Pushbutton"),                    {579, 31},  kDefault},
    {ControlClass::StaticBox,  16, ID_WXSTATICBOX16,  nullptr,                                      {810, 8},   kGroupBox},
    // TRANSLATORS: heading over the last two key columns: the input's third switch.
    {ControlClass::StaticText, 31, ID_WXSTATICTEXT31, wxTRANSLATE("Switch 3"),                      {918, 7},   kDefault},
    {ControlClass::StaticBox,  21, ID_WXSTATICBOX21,  nullptr,                                      {814, 32},  kSubBox},
    {ControlClass::StaticText, 29, ID_WXSTATICTEXT29, wxTRANSLATE("Pushbutton"),                    {846, 32},  kDefault},
};

// Marked here, looked up where the key buttons get them.
constexpr const char* kKeyColumnTooltips[model::kEventColumns] = {
    wxTRANSLATE("Keycode for CLOCKWISE turn of primary encoder or pushbutton/switch ON"),
    wxTRANSLATE("Keycode for COUNTER-CLOCKWISE turn of primary encoder or switch OFF"),
    wxTRANSLATE("Keycode for CLOCKWISE turn of secondary encoder or pushbutton/switch ON"),
    wxTRANSLATE("Keycode for ANTI-CLOCKWISE turn of secondary encoder or switch OFF"),
    wxTRANSLATE("Keycode for tertiary pushbutton or switch ON"),
    wxTRANSLATE("Keycode for tertiary pushbutton or switch OFF"),
};
// The channel page in the order its controls are made (the form designer's order, which Tab
// follows): runs of one class from the first number to the last. Two runs count down, as the
// designer numbered those buttons against the channels.
struct ControlRun {
    // Each class counts its own numbers: 1 is a check box, a choice, a static box and a static
    // line, so a number means nothing without its class.
    ControlClass kind;
    // Both ends belong to the run, and equal ends make a run of one.
    int first, last;
};
constexpr ControlRun kChannelPageOrder[] = {
    // class                    first  last
    {ControlClass::CheckBox,      1,    2},    // phase-B boxes of channels 1, 2
    {ControlClass::StaticBox,     1,    2},
    {ControlClass::StaticBox,    14,   16},
    {ControlClass::StaticBox,    20,   21},
    {ControlClass::StaticBox,     7,   11},
    {ControlClass::Choice,       33,   40},    // reductions of channels 1..8
    {ControlClass::Choice,        1,    8},    // functions of channels 1..8
    {ControlClass::Button,        7,   38},    // columns 1..4 of channels 1..8
    {ControlClass::Choice,        9,   16},    // functions of channels 9..16
    {ControlClass::StaticBox,    12,   12},
    {ControlClass::Button,       39,   46},    // column 5 of channels 1..8
    {ControlClass::StaticBox,    13,   13},
    {ControlClass::Button,       54,   47},    // column 6 of channels 1..8
    {ControlClass::Button,       55,   62},    // column 1 of channels 9..16
    {ControlClass::Button,       70,   63},    // column 2 of channels 9..16
    {ControlClass::Button,       73,  104},    // columns 3..6 of channels 9..16
    {ControlClass::Choice,       17,   24},    // reductions of channels 9..16
    {ControlClass::ChannelNumber, 8,   23},    // channel numbers
    {ControlClass::StaticText,   24,   24},
    {ControlClass::StaticText,   26,   26},
    {ControlClass::StaticText,   28,   29},
    {ControlClass::StaticText,   31,   31},
    {ControlClass::StaticText,   25,   25},
    {ControlClass::CheckBox,      3,   16},    // phase-B boxes of channels 3..16
    {ControlClass::StaticText,   27,   27},
    {ControlClass::StaticText,   30,   30},
    {ControlClass::CheckBox,     17,   32},    // overrun boxes
    {ControlClass::StaticText,   32,   33},
    {ControlClass::StaticLine,    1,    2},
};
// clang-format on

}  // namespace

std::span<const ChannelRowControls, model::kChannels> ChannelRowTable() {
    return kChannelRows;
}

// The pointer to member picks which control of every row is compared, so one search serves all the
// numbered families. ID_WXCHECKBOX17 sought among the overrun boxes matches the first row and
// gives channel 1.
int ChannelOf(int id, NumberedControl ChannelRowControls::*family) {
    for (const ChannelRowControls& row : kChannelRows) {
        if ((row.*family).id == id) return row.channel;
    }
    // Channels count from 1, which leaves 0 free to say that no row has this ID in the chosen
    // family.
    return 0;
}

int ChannelOfNumber(int id) {
    for (const ChannelRowControls& row : kChannelRows) {
        if (row.label.id == id) return row.channel;
    }
    return 0;
}

// Indexed by slot, the same number that SlotOfKeyButton returns.
std::span<const KeyButtonControl, model::kKeySlots> KeyButtons() {
    return kKeyButtons;
}

// The way back from a window ID to the slot: ID_WXBUTTON55 is found at index 8, which is column 1
// of channel 9.
int SlotOfKeyButton(int id) {
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        if (kKeyButtons[slot].id == id) return slot;
    }
    // Slot 0 is a real button, so "not found" has to be negative here, unlike in ChannelOf. Test
    // for it before using the result as an index.
    return -1;
}

// The reference points into the static table, so it can be kept.
const Decoration& ChannelPageDecoration(ControlClass kind, int number) {
    for (const Decoration& d : kDecorations) {
        if (d.kind == kind && d.number == number) return d;
    }
    // Asking for a control that is not a decoration is a programming error, not a case to handle
    // quietly. Static texts 8 to 23 end up here, although the page order lists them, so whoever
    // walks that order has to take the channel numbers from ChannelRows.
    throw std::logic_error("no such decoration");
}

// Unrolls the runs into one entry per control, 202 in all, in a new vector that belongs to the
// caller.
std::vector<PageControl> ChannelPageOrder() {
    std::vector<PageControl> order;
    for (const ControlRun& run : kChannelPageOrder) {
        // Equal ends count as upward, so the run from 12 to 12 gives 12 once and stops at 13.
        const int step = run.first <= run.last ? 1 : -1;
        // The end test is "not equal" to the number just past the last one because that works in
        // both directions: the run from 54 to 47 has step -1 and stops at 46, after eight buttons.
        // A "less than" test would skip that run altogether.
        for (int number = run.first; number != run.last + step; number += step) {
            order.push_back({run.kind, number});
        }
    }
    return order;
}

// Columns count from 1 here, while the array counts from 0. The column must lie between 1 and
// model::kEventColumns, as it is not checked; for a slot it is slot / 16 + 1, so slot 20 takes the
// text of column 2.
const char* KeyColumnTooltip(int column) {
    return kKeyColumnTooltips[column - 1];
}

}  // namespace frame
