#include "frame/Document.h"

#include <wx/intl.h>

#include "frame/KeyNames.h"
#include "texts/Translate.h"

namespace frame {

namespace {

// As the key buttons show it, in the user's keyboard layout.
std::string KeyText(uint8_t modifier, uint8_t usage) {
    return KeystrokeLabel(modifier, usage).Strip(wxString::leading).utf8_string();
}

}  // namespace

void Document::Edit(const std::string& what, const std::function<void(model::ConfigImage&)>& edit,
                    const std::string& mergeKey) {
    edit(shown_.image);
    changes_.Edited(shown_, what, mergeKey);
    changed(Change::Part);
}

void Document::Rename(int channel, const std::string& name) {
    if (shown_.names[channel - 1] == name) return;
    shown_.names[channel - 1] = name;
    // TRANSLATORS: the name of a change, for undo: a channel's name typed.
    changes_.Edited(shown_, texts::Format("name of channel %d", channel));
    // The name shows in every row's names and in the tooltips of the keys sent twice.
    changed(Change::Whole);
}

void Document::Replace(const model::NamedImage& now, const std::string& what, const Source& source,
                       bool userAsked, std::optional<file::BackupOrigin> backupOf) {
    const model::NamedImage before = shown_;
    shown_ = now;
    backupOf_ = std::move(backupOf);
    if (started_) {
        changes_.Replaced(before, shown_, what, source, userAsked);
    } else {
        changes_.Start(shown_, source);  // the first read: nothing to undo behind it
    }
    changed(Change::Whole);
}

void Document::Kept(const model::NamedImage& kept, const Source& source) {
    changes_.Kept(kept, source);
    changed(Change::Part);
}

void Document::Started(bool read) {
    started_ = true;
    if (!read) changes_.Start(shown_);
    changed(Change::Part);
}

std::optional<std::string> Document::Undo() {
    return Restored(changes_.Undo());
}

std::optional<std::string> Document::Redo() {
    return Restored(changes_.Redo());
}

std::optional<std::string> Document::Restored(std::optional<model::History::Restore> step) {
    if (!step) return std::nullopt;
    shown_ = step->image;
    changed(Change::Whole);
    return step->what;
}

bool Document::HasUnsavedChanges() const {
    return started_ && changes_.Unsaved(shown_);
}

wxString Document::SourceText() const {
    using Kind = Source::Kind;
    const Source& source = changes_.Origin();
    const wxString name = wxString::FromUTF8(source.name);
    const wxString time = wxString::FromUTF8(source.time);
    wxString text;
    switch (source.kind) {
        case Kind::Nothing:
            text = _("Not read from a board");
            break;
        case Kind::Read:
            // TRANSLATORS: where the configuration shown came from: the first %s is the board's
            // serial number, the second the time of day it was read.
            text = texts::FormatWx("From %s, read %s", name, time);
            break;
        case Kind::Written:
            // TRANSLATORS: where the configuration shown came from: the first %s is the board's
            // serial number, the second the time of day it was written there.
            text = texts::FormatWx("From %s, written %s", name, time);
            break;
        case Kind::File:
            text = texts::FormatWx("From file %s", name);
            break;
    }
    if (!started_ || !changes_.EditedSinceSource(shown_)) return text;
    // TRANSLATORS: %s: where the configuration shown came from, e.g. "From file a.xml"; it was
    // changed since.
    return texts::FormatWx("%s \u00B7 edited", text);
}

sheet::Sheet Document::Sheet() const {
    using Kind = Source::Kind;
    const Source& origin = changes_.Origin();
    sheet::Source source = sheet::Unnamed{};
    if (origin.kind == Kind::Read || origin.kind == Kind::Written) {
        source = sheet::FromBoard{origin.name, model::FirmwareText(shown_.image)};
    } else if (origin.kind == Kind::File) {
        source = sheet::FromFile{origin.name};
    }
    return sheet::BuildSheet(shown_, source, KeyText);
}

}  // namespace frame
