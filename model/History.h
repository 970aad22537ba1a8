// The configuration's history for undo and redo: every change is one step holding the image and
// the channel names before and after it, named for the user ("key of channel 3, DOWN or OFF").
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "model/NamedImage.h"

namespace model {

class History {
  public:
    // Steps kept; the oldest go first. A step costs two images (480 bytes) and their names.
    static constexpr size_t kCapacity = 1000;

    // Records a change from `before` to `after` named `what`; a change that changed nothing is no
    // step. Changes with the same non-empty `mergeKey` in a row (typing in one field) make one
    // step. A new step drops whatever could have been redone.
    void Record(const NamedImage& before, const NamedImage& after, const std::string& what,
                const std::string& mergeKey = {});
    // Ends the step that typing extends, so that the next change is a step of its own.
    void EndMerge() { mergeKey_.clear(); }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The name of the step that Undo / Redo would take back or do again; empty when none.
    std::string UndoName() const;
    std::string RedoName() const;

    struct Restore {
        NamedImage image;  // the whole configuration to show
        std::string what;  // the step's name
    };
    // Takes back the last step: the image as it was before it. Nothing when there is none.
    std::optional<Restore> Undo();
    // Does the last undone step again: the image as it was after it.
    std::optional<Restore> Redo();

    size_t UndoSteps() const { return undo_.size(); }

  private:
    struct Step {
        NamedImage before;
        NamedImage after;
        std::string what;
    };
    // Moves the newest step of `from` onto `to` and gives the image it shows (`shown`).
    std::optional<Restore> Move(std::deque<Step>& from, std::deque<Step>& to,
                                NamedImage Step::*shown);
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::string mergeKey_;  // the key of the last step while typing may still extend it
};

}  // namespace model
