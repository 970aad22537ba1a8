// One table per family of numbered controls: member name (by number), window ID, position.
// Construction, event routing and the handlers all read these tables.
#pragma once

#include <span>
#include <vector>

#include "frame/ControlIds.h"
#include "model/ConfigImage.h"

namespace frame {

struct Position {
    int x, y;
};
struct Extent {
    int width, height;
};

// A control named by its class word and number, e.g. {7, ID_WXBUTTON7} is WxButton7.
struct NumberedControl {
    int number;
    int id;
};

// A channel's number: a flat button, which names the channel (its menu, its tooltip), under the
// designer's member name of the text it once was.
struct NumberLabel {
    int number;  // WxStaticText<number>
    int id;
    Position position;
};

struct ChannelRowControls {
    int channel;  // 1..16
    NumberLabel label;
    NumberedControl phaseB;     // WxCheckBox
    NumberedControl overrun;    // WxCheckBox
    NumberedControl reduction;  // WxChoice
    NumberedControl function;   // WxChoice
};

struct KeyButtonControl {
    int number;  // WxButton<number>
    int id;
    Position position;
};

// Row geometry of the channel page (y of channel 1; rows are 24 pixels apart).
inline constexpr int kRowPitch = 24;
inline constexpr Position kPhaseBBox{40, 79};
inline constexpr Position kOverrunBox{66, 79};
inline constexpr Position kReductionChoice{96, 76};
inline constexpr Position kFunctionChoice{150, 76};
inline constexpr Extent kCheckBoxSize{17, 17};
inline constexpr Extent kReductionSize{45, 23};
inline constexpr Extent kFunctionSize{118, 23};
inline constexpr Extent kKeyButtonSize{128, 23};

// Channel rows, channel 1 first.
std::span<const ChannelRowControls, model::kChannels> ChannelRowTable();

// Channel (1..16) whose control of `family` has window ID `id`, or 0.
int ChannelOf(int id, NumberedControl ChannelRowControls::*family);

// Key buttons, indexed by key slot.
std::span<const KeyButtonControl, model::kKeySlots> KeyButtons();

// Key slot of the key button with window ID `id`, or -1.
int SlotOfKeyButton(int id);

// Channel (1..16) whose number has window ID `id`, or 0.
int ChannelOfNumber(int id);

// The class word of a control's member name: WxCheckBox7 is {CheckBox, 7}. A channel's number
// is named as a StaticText (WxStaticText8 is channel 1's).
enum class ControlClass {
    CheckBox,
    Choice,
    Button,
    StaticText,
    StaticBox,
    StaticLine,
    ChannelNumber
};

// Headings, group boxes and lines of the channel page.
struct Decoration {
    ControlClass kind;  // StaticBox, StaticText or StaticLine
    int number;
    int id;
    const char* label;  // English, looked up where shown; nullptr for none
    Position position;
    Extent size;  // {-1, -1} for the default size
};
const Decoration& ChannelPageDecoration(ControlClass kind, int number);

// A control of the channel page named by its class word and number.
struct PageControl {
    ControlClass kind;
    int number;
};

// Every control of the channel page in the order it is made, which is also the order in which
// Tab visits them.
std::vector<PageControl> ChannelPageOrder();

// Tooltip of the key buttons of an event column (1..6), in English, looked up where shown;
// keys::KeyColumnName names the column.
const char* KeyColumnTooltip(int column);

}  // namespace frame
