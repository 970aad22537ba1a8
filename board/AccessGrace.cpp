/*
 * Times one unbroken run of refusals: an access without refusal, or the final verdict, clears the
 * start for a new grace.
 */
#include "board/AccessGrace.h"

namespace board {

AccessGrace::Next AccessGrace::After(bool refused, std::chrono::milliseconds grace) {
    if (!refused) {
        since_.reset();
        return {};
    }
    const auto now = std::chrono::steady_clock::now();
    if (!since_) since_ = now;
    if (now - *since_ < grace) return {kAccessRetry, false};
    since_.reset();
    return {std::nullopt, true};
}

}  // namespace board
