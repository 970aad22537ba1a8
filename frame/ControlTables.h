// One table per family of numbered controls: member name (by number), window ID, position.
// Construction, event routing and the handlers all read these tables.
#pragma once

#include <span>

#include "frame/ControlIds.h"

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
std::span<const ChannelRowControls, 16> ChannelRows();

// Channel (1..16) whose control of `family` has window ID `id`, or 0.
int ChannelOf(int id, NumberedControl ChannelRowControls::*family);

// Key buttons, indexed by key slot.
std::span<const KeyButtonControl, 96> KeyButtons();

// Key slot of the key button with window ID `id`, or -1.
int SlotOfKeyButton(int id);

// Headings, group boxes and lines of the channel page.
enum class DecorationKind { Box, Text, Line };
struct Decoration {
    DecorationKind kind;
    int number;  // WxStaticBox / WxStaticText / WxStaticLine <number>
    int id;
    const char* label;  // nullptr for none
    Position position;
    Extent size;  // {-1, -1} for the default size
};
const Decoration& ChannelPageDecoration(DecorationKind kind, int number);

// Tooltip of the key buttons of an event column (1..6).
const char* KeyColumnTooltip(int column);

}  // namespace frame
