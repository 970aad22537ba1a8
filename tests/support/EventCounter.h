// Counts events as they reach a handler, so that a test waits for events that happened instead of
// for a time in which they might have, and can prove its input arrived before it checks that the
// input changed nothing.
#pragma once

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/window.h>

namespace testsupport {

// Counts the events of `type` (from `id`) that reach `handler`; the handler's own handlers still
// run after the count. The handler must outlive the counter.
template <typename Event>
class EventCounter {
  public:
    EventCounter(wxEvtHandler* handler, const wxEventTypeTag<Event>& type, int id = wxID_ANY)
        : handler_(handler), type_(type), id_(id) {
        // Bound last, so it runs before the handlers bound earlier, which it passes the event on
        // to.
        handler_->Bind(type_, &EventCounter::OnEvent, this, id_);
    }
    ~EventCounter() { handler_->Unbind(type_, &EventCounter::OnEvent, this, id_); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
    int count() const { return count_; }

  private:
    void OnEvent(Event& event) {
        ++count_;
        event.Skip();
    }
    wxEvtHandler* handler_;
    wxEventTypeTag<Event> type_;
    int id_;
    int count_ = 0;
};

// The ticks of `timer` that reach its owner.
class TimerTicks : public EventCounter<wxTimerEvent> {
  public:
    explicit TimerTicks(wxTimer& timer)
        : EventCounter(timer.GetOwner(), wxEVT_TIMER, timer.GetId()) {}
};

// The key-ups that reach `window`.
class KeyUpCounter : public EventCounter<wxKeyEvent> {
  public:
    explicit KeyUpCounter(wxWindow* window) : EventCounter(window, wxEVT_KEY_UP) {}
};

}  // namespace testsupport
