// The Windows side of plugging and holding: the device-interface notices a watch's message-only
// window gets end, a burst at a time, in one call; a board held by one thread's operation is
// refused to another until let go, as to another program.
// clang-format off
#include <windows.h>
#include <dbt.h>
// clang-format on

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "board/OsHid.h"

namespace board {
namespace {

using namespace std::chrono_literals;

// Counts the calls a watch makes and lets a test wait for them.
class Calls {
  public:
    void Count() {
        {
            std::lock_guard lock(mutex_);
            ++count_;
        }
        counted_.notify_all();
    }
    bool WaitFor(int count) {
        std::unique_lock lock(mutex_);
        return counted_.wait_for(lock, 10s, [&] { return count_ >= count; });
    }
    int Made() const {
        std::lock_guard lock(mutex_);
        return count_;
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable counted_;
    int count_ = 0;
};

void Notify(HWND window, WPARAM what) {
    DEV_BROADCAST_DEVICEINTERFACE_W notice{};
    notice.dbcc_size = sizeof notice;
    notice.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    ::SendMessageW(window, WM_DEVICECHANGE, what, reinterpret_cast<LPARAM>(&notice));
}

TEST(OsHidWindowsTest, ABurstOfArrivalsAndRemovalsEndsInOneCall) {
    Calls calls;
    const std::unique_ptr<HidWatch> watch = WatchDevices([&] { calls.Count(); });
    ASSERT_TRUE(watch) << "the message-only window came up";
    const HWND window =
        ::FindWindowExW(HWND_MESSAGE, nullptr, L"EncoderBoardToolDeviceWatch", nullptr);
    ASSERT_NE(window, nullptr);

    Notify(window, DBT_DEVICEARRIVAL);
    Notify(window, DBT_DEVICEARRIVAL);
    Notify(window, DBT_DEVICEREMOVECOMPLETE);
    ASSERT_TRUE(calls.WaitFor(1));
    Notify(window, DBT_DEVICEREMOVECOMPLETE);
    ASSERT_TRUE(calls.WaitFor(2)) << "a notice after the quiet is a call of its own";
    EXPECT_EQ(calls.Made(), 2) << "three in a row were one";
}

TEST(OsHidWindowsTest, ABoardHeldByOneOperationIsRefusedToAnotherUntilLetGo) {
    const std::string path = "\\\\?\\hid#vid_04d8&pid_fe7a#test-hold";
    std::unique_ptr<HidLock> held = LockDevice(path, 0ms);
    ASSERT_TRUE(held);
    std::unique_ptr<HidLock> other;
    std::thread([&] { other = LockDevice(path, 50ms); }).join();
    EXPECT_FALSE(other) << "held";
    std::thread([&] { other = LockDevice("\\\\?\\HID#VID_04D8&PID_FE7A#TEST-HOLD", 50ms); }).join();
    EXPECT_FALSE(other) << "the same path in other letters";

    held.reset();
    std::thread([&] {
        other = LockDevice(path, 50ms);
        other.reset();  // let go on the thread that holds it, as an operation does
    }).join();
    std::thread([&] { EXPECT_TRUE(LockDevice(path, 50ms)); }).join();
}

}  // namespace
}  // namespace board
