// Bounded waits on the window's thread: the event loop runs while a test waits for what its
// action causes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string_view>

#include "tests/support/EventCounter.h"

namespace testsupport {

// Lets the event loop run until nothing is pending.
void Yield();

// Polls `done` while yielding, for at most `limit`. A success when it became true; otherwise a
// failure saying "timed out after N ms waiting for <what>", so that an ASSERT_TRUE or
// EXPECT_TRUE around the wait names what never came.
[[nodiscard]] ::testing::AssertionResult WaitFor(
    std::string_view what, const std::function<bool()>& done,
    std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

// The window's thread handles events: a timer of its own fires within `limit`.
[[nodiscard]] ::testing::AssertionResult EventLoopAnswers(
    std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

}  // namespace testsupport
