// Bounded waits on the window's thread: the event loop runs while a test waits for what its
// action causes.
#pragma once

#include <gtest/gtest.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <string_view>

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

// Counts the ticks of `timer` that reach its owner, whose own handler still runs after the
// count: a test waits for ticks that happened instead of for a time in which they might have.
// The timer's owner must outlive the counter.
class TimerTicks {
  public:
    explicit TimerTicks(wxTimer& timer);
    ~TimerTicks();
    TimerTicks(const TimerTicks&) = delete;
    TimerTicks& operator=(const TimerTicks&) = delete;
    int count() const { return count_; }

  private:
    void OnTick(wxTimerEvent& event);
    wxEvtHandler* owner_;
    int id_;
    int count_ = 0;
};

}  // namespace testsupport
