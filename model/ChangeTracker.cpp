#include "model/ChangeTracker.h"

#include <utility>

namespace model {

void ChangeTracker::Start(const NamedImage& image, Source source) {
    recorded_ = image;
    sourceImage_ = image;
    kept_ = image;
    source_ = std::move(source);
}

void ChangeTracker::Edited(const NamedImage& now, const std::string& what,
                           const std::string& mergeKey) {
    history_.Record(recorded_, now, what, mergeKey);
    recorded_ = now;
}

void ChangeTracker::Replaced(const NamedImage& before, const NamedImage& now,
                             const std::string& what, Source source, bool userAsked) {
    if (userAsked) {
        kept_ = now;
        replacedUnkept_ = false;
    } else if (Unsaved(before)) {
        replacedUnkept_ = true;
    }
    history_.EndMerge();
    Edited(now, what);
    source_ = std::move(source);
    sourceImage_ = now;
}

void ChangeTracker::Kept(const NamedImage& kept, Source source) {
    kept_ = kept;
    replacedUnkept_ = false;
    source_ = std::move(source);
    sourceImage_ = kept;
}

bool ChangeTracker::Unsaved(const NamedImage& now) const {
    // Work is lost only where it exists nowhere else: neither kept nor what its source holds (a
    // configuration just read from a board is on that board).
    return replacedUnkept_ || (kept_ && now != *kept_ && now != sourceImage_);
}

std::optional<History::Restore> ChangeTracker::Follow(std::optional<History::Restore> step) {
    // The next edit must be recorded as starting from the image just restored.
    if (step) recorded_ = step->image;
    return step;
}

}  // namespace model
