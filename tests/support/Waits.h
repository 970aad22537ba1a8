// Bounded waits on the window's thread: the event loop runs while a test waits for what its
// action causes.
#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

// Lets the event loop run until nothing is pending.
void Yield();

// Polls `done` while yielding, for at most `limit`. True when it became true.
bool WaitFor(const std::function<bool()>& done,
             std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

// True when the window's thread handles events: a timer of its own fires within `limit`.
bool EventLoopAnswers(std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

}  // namespace testsupport
