// The thread that does all board work for the window, one operation at a time, so that a board
// that stops answering (each request can wait for the kernel's 5 s timeout) never holds up the
// window. The BoardLink lives on this thread alone; the window hands it operations and gets
// their outcomes back through a delivery function, which it must forward to its own thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "board/BoardLink.h"

namespace board {

class BoardWorker {
  public:
    using Operation = std::function<BoardOutcome(BoardLink&)>;
    // Called on the board thread with each outcome; it must only hand the outcome on.
    using Delivery = std::function<void(BoardOutcome)>;

    // `beforeWrite` runs on the board thread before every write (BoardLink::Write).
    BoardWorker(std::unique_ptr<HidPlatform> platform, Delivery deliver,
                BeforeWrite beforeWrite = {});
    // Stops the worker as Stop() does, with a short wait.
    ~BoardWorker();
    BoardWorker(const BoardWorker&) = delete;
    BoardWorker& operator=(const BoardWorker&) = delete;

    // Starts `operation` unless one is still running; false, and nothing starts, when busy.
    bool Start(Operation operation);
    // True from Start until the outcome was handed to the delivery function.
    bool Busy() const;

    // No outcome is delivered from now on; the board is closed on the board thread after the
    // running operation. Waits at most `wait` for that: a board that hangs is left to the
    // operating system when the process ends. Idempotent.
    void Stop(std::chrono::milliseconds wait);

    static constexpr std::chrono::milliseconds kStopWait{300};

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace board
