#include "frame/KeyNames.h"

#include <wx/intl.h>

#include <array>
#include <optional>

#include "frame/ControlTables.h"
#include "frame/platform/KeyboardLayout.h"
#include "keys/ChannelNames.h"
#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"
#include "keys/LayoutNames.h"
#include "keys/PhysicalKeys.h"
#include "model/ConfigImage.h"

namespace frame {

namespace {

// "Channel 3, DOWN or OFF: " for each slot, made once: a refresh renames up to 96 buttons, and
// formatting and translating the same words each time would double its cost.
const std::array<wxString, model::kKeySlots>& KeyButtonNamePrefixes() {
    static const std::array<wxString, model::kKeySlots> prefixes = [] {
        std::array<wxString, model::kKeySlots> made;
        for (int slot = 0; slot < model::kKeySlots; ++slot) {
            made[slot] =
                wxString::Format(_("Channel %d, %s: "), model::ChannelOfSlot(slot),
                                 wxGetTranslation(keys::KeyColumnName(model::ColumnOfSlot(slot))));
        }
        return made;
    }();
    return prefixes;
}

// What the user's layout types with the key of `usage`, when that names it.
std::optional<wxUniChar> LayoutCharacter(uint8_t usage) {
    if (keys::UsCharacterOfUsage(usage) == 0) return std::nullopt;
    const unsigned evdev = keys::EvdevOfUsage(usage);
    const char32_t typed = evdev != 0 ? CharacterTypedByKey(evdev) : 0;
    if (!keys::TypedCharacterNamesKey(usage, typed)) return std::nullopt;
    return wxUniChar(static_cast<wxUint32>(typed));
}

}  // namespace

wxString KeyNameShown(uint8_t usage) {
    if (const std::optional<wxUniChar> typed = LayoutCharacter(usage)) return wxString(*typed);
    const std::string_view name = keys::UsageName(usage);
    return wxGetTranslation(wxString::FromUTF8(name.data(), name.size()));
}

wxString KeystrokeLabel(uint8_t modifier, uint8_t usage) {
    return wxString::FromUTF8(keys::KeyLabel(modifier, KeyNameShown(usage).utf8_string()));
}

wxString UsPositionNote(uint8_t usage) {
    if (!LayoutCharacter(usage)) return {};
    const std::string_view name = keys::UsageName(usage);
    return wxString::Format(_("%s position"), wxString::FromUTF8(name.data(), name.size()));
}

wxString ChannelTitle(int channel, const std::string& name) {
    if (name.empty()) return wxString::Format(_("Channel %d"), channel);
    return wxString::Format(_("Channel %d (%s)"), channel, wxString::FromUTF8(name));
}

wxString KeyButtonName(int slot, const std::string& name, const wxString& label) {
    static const wxString notSet = _("not set");
    const wxString prefix =
        name.empty() ? KeyButtonNamePrefixes()[slot]
                     : ChannelTitle(model::ChannelOfSlot(slot), name) + ", " +
                           wxGetTranslation(keys::KeyColumnName(model::ColumnOfSlot(slot))) + ": ";
    const size_t first = label.find_first_not_of(' ');
    if (first == wxString::npos) return prefix + notSet;
    return prefix + label.substr(first, label.find_last_not_of(' ') + 1 - first);
}

std::string SlotName(int slot, const std::string& name) {
    return "channel " + std::to_string(model::ChannelOfSlot(slot)) +
           (name.empty() ? "" : " " + name) + ", " +
           wxGetTranslation(keys::KeyColumnName(model::ColumnOfSlot(slot))).utf8_string();
}

}  // namespace frame
