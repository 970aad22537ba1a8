/*
 * Keeps undo and redo as two stacks of steps that hold whole configurations, so going back or
 * forth moves a step across and shows one side of it. Record adds to the undo stack and empties
 * the redo stack.
 */
#include "model/History.h"

namespace model {

void History::Record(const NamedImage& before, const NamedImage& after, const std::string& what,
                     const std::string& mergeKey) {
    if (before == after) return;
    const bool extends = !mergeKey.empty() && mergeKey == mergeKey_ && !undo_.empty();
    if (extends) {
        // Only the end of the step moves; its start stays, so one undo takes back all the typing.
        undo_.back().after = after;
        // Typing back to where the field started leaves nothing to undo.
        if (undo_.back().before == after) {
            undo_.pop_back();
            // The last step is now an unrelated one, which further typing under the old key would
            // otherwise extend.
            mergeKey_.clear();
        }
        redo_.clear();
        return;
    }
    undo_.push_back({before, after, what});
    if (undo_.size() > kCapacity) undo_.pop_front();
    redo_.clear();
    mergeKey_ = mergeKey;
}

std::string History::UndoName() const {
    return undo_.empty() ? std::string() : undo_.back().what;
}

std::string History::RedoName() const {
    return redo_.empty() ? std::string() : redo_.back().what;
}

std::optional<History::Restore> History::Move(std::deque<Step>& from, std::deque<Step>& to,
                                              NamedImage Step::*shown) {
    if (from.empty()) return std::nullopt;
    mergeKey_.clear();  // typing after an undo or redo is a step of its own
    to.push_back(std::move(from.back()));
    from.pop_back();
    return Restore{to.back().*shown, to.back().what};
}

std::optional<History::Restore> History::Undo() {
    return Move(undo_, redo_, &Step::before);
}

std::optional<History::Restore> History::Redo() {
    return Move(redo_, undo_, &Step::after);
}

}  // namespace model
