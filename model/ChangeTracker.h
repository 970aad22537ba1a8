// What the window's configuration has been through: its history for undo and redo, the
// configuration that counts as kept (the caption's "*" and the question before quitting compare
// against it), and where the configuration shown came from.
#pragma once

#include <optional>
#include <string>

#include "model/History.h"
#include "model/NamedImage.h"

namespace model {

class ChangeTracker {
  public:
    // Where the configuration shown came from.
    struct Source {
        enum class Kind { Nothing, Read, Written, File };
        Kind kind = Kind::Nothing;
        std::string name;  // the board's serial number or the file's name, UTF-8
        std::string time;  // when a board was read or written, as the window shows it
    };

    // The configuration the window starts with, from `source`: history and the kept
    // configuration begin here, so that nothing is undone behind it.
    void Start(const NamedImage& image, Source source);
    void Start(const NamedImage& image) { Start(image, Source{}); }
    // A change the user made: one step, or part of the last one while `mergeKey` (non-empty)
    // stays the same.
    void Edited(const NamedImage& now, const std::string& what, const std::string& mergeKey = {});
    // A read or a load replaced the configuration: one step. What the user asked for counts as
    // kept. A read the user did not ask for (the poll's, after a replug) changes nothing that
    // counts as kept, and work it replaced that was never kept stays unsaved until the user
    // keeps a configuration again.
    void Replaced(const NamedImage& before, const NamedImage& now, const std::string& what,
                  Source source, bool userAsked);
    // The user saved or wrote `kept`, which may be older than what the window shows now.
    void Kept(const NamedImage& kept, Source source);

    // The configuration shown exists nowhere else: it differs from the one kept and from what its
    // source holds, or work was replaced unkept.
    bool Unsaved(const NamedImage& now) const;
    // The configuration shown differs from what its source holds.
    bool EditedSinceSource(const NamedImage& now) const { return now != sourceImage_; }
    const Source& Origin() const { return source_; }

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    std::string UndoName() const { return history_.UndoName(); }
    std::string RedoName() const { return history_.RedoName(); }
    std::optional<History::Restore> Undo() { return Follow(history_.Undo()); }
    std::optional<History::Restore> Redo() { return Follow(history_.Redo()); }

  private:
    std::optional<History::Restore> Follow(std::optional<History::Restore> step);

    History history_;
    NamedImage recorded_{};  // the configuration after the last step
    std::optional<NamedImage> kept_;
    bool replacedUnkept_ = false;
    Source source_;
    NamedImage sourceImage_{};
};

}  // namespace model
