#include "frame/KeyNames.h"

#include <array>
#include <optional>

#include "frame/platform/KeyboardLayout.h"
#include "keys/ChannelNames.h"
#include "keys/KeyLabel.h"
#include "keys/KeyTables.h"
#include "keys/LayoutNames.h"
#include "keys/PhysicalKeys.h"

namespace frame {

namespace {

// What the user's layout types with the key of `usage`, when that names it.
std::optional<wxUniChar> LayoutCharacter(uint8_t usage) {
    if (keys::UsCharacterOfUsage(usage) == 0) return std::nullopt;
    const unsigned evdev = keys::EvdevOfUsage(usage);
    // A usage without an evdev code counts as typing nothing, and the layout is not asked.
    const char32_t typed = evdev != 0 ? CharacterTypedByKey(evdev) : 0;
    if (!keys::TypedCharacterNamesKey(usage, typed)) return std::nullopt;
    return wxUniChar(static_cast<wxUint32>(typed));
}

wxString UsKeyName(uint8_t usage) {
    const std::string_view name = keys::UsageName(usage);
    return wxString::FromUTF8(name.data(), name.size());
}

}  // namespace

wxString KeyNameShown(uint8_t usage) {
    if (const std::optional<wxUniChar> typed = LayoutCharacter(usage)) return wxString(*typed);
    return UsKeyName(usage);
}

wxString KeystrokeLabel(uint8_t modifier, uint8_t usage) {
    // The key name goes through KeyLabel() as UTF-8, so letters outside ASCII survive whatever the
    // locale.
    return wxString::FromUTF8(keys::KeyLabel(modifier, KeyNameShown(usage).utf8_string()));
}

wxString UsPositionNote(uint8_t usage) {
    if (!LayoutCharacter(usage)) return {};
    // TRANSLATORS: %s: a key's name on a US keyboard, e.g. "Q position" for the key where a US
    // keyboard has its Q.
    return texts::FormatWx("%s position", UsKeyName(usage));
}

wxString KeyEntry(uint8_t usage) {
    const wxString name = KeyNameShown(usage);
    if (!LayoutCharacter(usage)) return name;
    // TRANSLATORS: a key in a list: the first %s is what it types on the user's keyboard layout,
    // the second its name on a US keyboard, e.g. "A (Q position)".
    return texts::FormatWx("%s (%s position)", name, UsKeyName(usage));
}

const wxString& ColumnNameShown(int slot) {
    // Made once: a refresh renames up to 96 buttons.
    static const std::array<wxString, model::kEventColumns> names = [] {
        std::array<wxString, model::kEventColumns> made;
        for (int column = 1; column <= model::kEventColumns; ++column) {
            made[column - 1] = texts::TrWx(keys::KeyColumnName(column));
        }
        return made;
    }();
    return names[model::ColumnOfSlot(slot) - 1];
}

wxString KeyButtonName(int slot, const std::string& name, const wxString& label) {
    static const SlotSentence kKeyButtonName{
        // TRANSLATORS: a key button to screen readers: its channel's number, the event column
        // ("DOWN or OFF"), then the keystroke ("ctl+F5") or "not set".
        wxTRANSLATE("Channel %d, %s: %s"),
        // TRANSLATORS: a key button to screen readers: its channel's number and name, the event
        // column ("DOWN or OFF"), then the keystroke ("ctl+F5") or "not set".
        wxTRANSLATE("Channel %d (%s), %s: %s")};
    // TRANSLATORS: a key button without a keystroke, to screen readers.
    static const wxString notSet = _("not set");
    const size_t first = label.find_first_not_of(' ');
    const wxString keystroke = first == wxString::npos
                                   ? notSet
                                   : label.substr(first, label.find_last_not_of(' ') + 1 - first);
    return AboutSlot(kKeyButtonName, slot, name, keystroke);
}

wxString SlotName(int slot, const std::string& name) {
    static const SlotSentence kSlotName{
        // TRANSLATORS: where a keystroke comes from: a channel's number and an event column,
        // "channel 3, DOWN or OFF".
        wxTRANSLATE("channel %d, %s"),
        // TRANSLATORS: where a keystroke comes from: a channel's number and name and an event
        // column, "channel 3 HDG knob, DOWN or OFF".
        wxTRANSLATE("channel %d %s, %s")};
    return AboutSlot(kSlotName, slot, name);
}

}  // namespace frame
