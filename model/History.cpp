#include "model/History.h"

namespace model {

void History::Record(const ConfigImage& before, const ConfigImage& after, const std::string& what,
                     const std::string& mergeKey) {
    if (before == after) return;
    const bool extends = !mergeKey.empty() && mergeKey == mergeKey_ && !undo_.empty();
    if (extends) {
        undo_.back().after = after;
        // Typing back to where the field started leaves nothing to undo.
        if (undo_.back().before == after) {
            undo_.pop_back();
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

std::optional<History::Restore> History::Undo() {
    if (undo_.empty()) return std::nullopt;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    mergeKey_.clear();
    Restore restore{step.before, step.what};
    redo_.push_back(std::move(step));
    return restore;
}

std::optional<History::Restore> History::Redo() {
    if (redo_.empty()) return std::nullopt;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    mergeKey_.clear();
    Restore restore{step.after, step.what};
    undo_.push_back(std::move(step));
    return restore;
}

}  // namespace model
