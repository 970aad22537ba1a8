#include "frame/WindowColours.h"

#include <wx/settings.h>

namespace frame {

namespace {

// Each text drawn on these keeps at least 4.5:1 against them in the themes' own text colours. The
// brighter red reads only 4:1 on the light pink, hence a darker one there.
// clang-format off
const WindowColours kLightAndDark[] = {
    //          frame            notebook         page             waiting          fixed layout   same keystroke   same, waiting    refused value
    /* light */ {{220, 230, 250}, {192, 192, 192}, {240, 240, 240}, {240, 200, 200}, {255, 255, 0}, {200,   0,   0}, {160, 0,   0},  {220,   0,   0}},
    /* dark  */ {{ 28,  36,  52}, { 72,  72,  72}, { 40,  40,  40}, {110,  40,  48}, { 96,  88, 0}, {255, 160, 160}, {255, 160, 160}, {255,  90,  90}},
};
// clang-format on

}  // namespace

const WindowColours& ThemeColours() {
    return kLightAndDark[wxSystemSettings::GetAppearance().IsDark() ? 1 : 0];
}

}  // namespace frame
