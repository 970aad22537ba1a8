#include "board/BoardWorker.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace board {

// Everything the board thread uses. The thread holds it too, so that a thread left waiting on a
// hanging board at exit still has its BoardLink and platform.
struct BoardWorker::Shared {
    Shared(std::unique_ptr<HidPlatform> platform, Delivery deliver, BeforeWrite beforeWrite)
        : link(std::move(platform), std::move(beforeWrite)), deliver(std::move(deliver)) {}

    BoardLink link;  // the board thread's alone
    std::mutex mutex;
    std::condition_variable changed;
    Delivery deliver;               // empty once stopped
    std::optional<Operation> next;  // the operation to run
    bool busy = false;              // an operation is queued or running
    bool stopping = false;
    bool finished = false;  // the thread closed the board and ends
    std::thread thread;

    // An exception must neither end the program nor leave the window waiting for an outcome.
    BoardOutcome RunGuarded(const Operation& operation) {
        try {
            return operation(link);
        } catch (const std::exception& error) {
            return Failed(error.what());
        } catch (...) {
            return Failed("unknown");
        }
    }

    BoardOutcome Failed(const char* what) const {
        BoardOutcome outcome = link.Outcome();
        outcome.result = BoardResult::InternalError;
        outcome.error = what;
        return outcome;
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return next || stopping; });
            if (!next) break;
            Operation operation = std::move(*next);
            next.reset();
            lock.unlock();
            BoardOutcome outcome = RunGuarded(operation);
            lock.lock();
            busy = false;
            // Under the lock: Stop() cannot let the window go while an outcome is on its way.
            if (deliver) deliver(std::move(outcome));
        }
        lock.unlock();
        link.Close();
        lock.lock();
        finished = true;
        changed.notify_all();
    }
};

BoardWorker::BoardWorker(std::unique_ptr<HidPlatform> platform, Delivery deliver,
                         BeforeWrite beforeWrite)
    : shared_(std::make_shared<Shared>(std::move(platform), std::move(deliver),
                                       std::move(beforeWrite))) {
    shared_->thread = std::thread([shared = shared_] { shared->Run(); });
}

BoardWorker::~BoardWorker() {
    Stop(kStopWait);
}

bool BoardWorker::Start(Operation operation) {
    std::lock_guard lock(shared_->mutex);
    if (shared_->busy || shared_->stopping) return false;
    shared_->busy = true;
    shared_->next = std::move(operation);
    shared_->changed.notify_all();
    return true;
}

bool BoardWorker::Busy() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->busy;
}

void BoardWorker::Stop(std::chrono::milliseconds wait) {
    std::unique_lock lock(shared_->mutex);
    if (!shared_->thread.joinable()) return;
    shared_->deliver = nullptr;
    shared_->stopping = true;
    shared_->changed.notify_all();
    const bool finished = shared_->changed.wait_for(lock, wait, [&] { return shared_->finished; });
    std::thread thread = std::move(shared_->thread);
    lock.unlock();
    if (finished) {
        thread.join();
    } else {
        thread.detach();  // still inside a board call; it ends with the process
    }
}

}  // namespace board
