// The configuration the window edits, and what it has been through: the image and the channels'
// names, their history for undo and redo, what counts as kept, where it came from (the source
// line's text) and whether it is a backup of some board. The only writer of all of it; every change
// ends in one notice, which the window turns into a refresh.
#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>
#include <string>

#include "file/Backups.h"
#include "model/ChangeTracker.h"
#include "model/ConfigImage.h"
#include "model/NamedImage.h"
#include "sheet/KeyMapSheet.h"

namespace frame {

class Document {
  public:
    using Source = model::ChangeTracker::Source;
    // What a change reached: a part the editing control already shows, or the whole image, which
    // every control must show again.
    enum class Change { Part, Whole };
    // Called after every change.
    std::function<void(Change)> changed = [](Change) {};

    const model::ConfigImage& Image() const { return shown_.image; }
    const model::ChannelNames& Names() const { return shown_.names; }
    // The name of `channel` (1..16); empty when it has none.
    const std::string& NameOf(int channel) const { return shown_.names[channel - 1]; }
    // The image with the names, as a file or a board's remembered names keep them.
    const model::NamedImage& Shown() const { return shown_; }

    // A change the user made through `edit`: one step named `what`; changes with the same
    // non-empty `mergeKey` in a row (typing) are one step.
    void Edit(const std::string& what, const std::function<void(model::ConfigImage&)>& edit,
              const std::string& mergeKey = {});
    // The user named `channel` (1..16) `name` (a valid name, model::ChannelNameOf; empty takes
    // the name away): one step. Every control that says the channel's name shows it again.
    void Rename(int channel, const std::string& name);
    // A read or a load replaced the image and the names: one step
    // (model::ChangeTracker::Replaced), except the first activation's read, where the history
    // starts. A file that is a board's backup names that board in `backupOf`.
    void Replace(const model::NamedImage& now, const std::string& what, const Source& source,
                 bool userAsked, std::optional<file::BackupOrigin> backupOf = std::nullopt);
    // The user saved or wrote `kept`, which may be older than what is shown now.
    void Kept(const model::NamedImage& kept, const Source& source);
    // Sets the image with no step and no notice: what comes before the history starts (the
    // timing defaults without a board), or a test's starting point. The caller shows it.
    void Set(const model::ConfigImage& image) { shown_.image = image; }
    // The first activation's outcome was shown. Unless it was a read (a step of its own), the
    // history and what counts as kept begin with the image now.
    void Started(bool read);
    bool HasStarted() const { return started_; }

    // Undo and redo: the name of the step taken back or again; nothing when there was none.
    std::optional<std::string> Undo();
    std::optional<std::string> Redo();
    const model::ChangeTracker& History() const { return changes_; }

    // True while the image differs from the one last read from or written to a board, saved or
    // loaded (the image after the first activation counts as kept), or while work that a read
    // the user did not ask for replaced was never kept.
    bool HasUnsavedChanges() const;
    // "From SIM-0001, read 19:32:05 · edited"
    wxString SourceText() const;
    // The board that the image is a backup of, when it was loaded from a backup; nothing once a
    // board is read.
    const std::optional<file::BackupOrigin>& BackupOf() const { return backupOf_; }
    // The key map sheet of the image and the names, named by where it came from, keys named as
    // the key buttons show them.
    sheet::Sheet Sheet() const;

  private:
    std::optional<std::string> Restored(std::optional<model::History::Restore> step);

    model::NamedImage shown_;
    model::ChangeTracker changes_;
    bool started_ = false;
    std::optional<file::BackupOrigin> backupOf_;
};

}  // namespace frame
