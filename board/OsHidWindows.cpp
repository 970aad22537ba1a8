// Windows' HID class driver: a board that another program holds just fails, feature reports move
// at the length of the board's descriptor, a named mutex holds a board for one operation, and
// device-interface notifications tell when boards come and go.
#include "board/OsHid.h"

// clang-format off
#include <windows.h>
#include <dbt.h>
// MinGW-w64's HID headers declare C functions without saying so to C++.
extern "C" {
#include <hidsdi.h>
#include <hidpi.h>
}
// clang-format on

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "model/StableHash.h"

namespace board {

namespace {

std::wstring Wide(const std::string& utf8) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

// The HID device interface class, whose arrivals and removals the watch asks to be told of.
constexpr GUID kHidInterfaceClass = {
    0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

constexpr wchar_t kWatchWindowClass[] = L"EncoderBoardToolDeviceWatch";
constexpr UINT_PTR kQuietTimer = 1;

class MutexLock : public HidLock {
  public:
    explicit MutexLock(HANDLE mutex) : mutex_(mutex) {}
    ~MutexLock() override {
        ::ReleaseMutex(mutex_);
        ::CloseHandle(mutex_);
    }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

  private:
    HANDLE mutex_;
};

// One name per device for every process of the session: a hash of its path, which the system
// gives alike to all (case aside).
std::wstring MutexName(const std::string& path) {
    std::string lower = path;
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    const std::uint64_t hash = model::StableHash(lower);
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\encoder-board-tool-%016llx",
                  static_cast<unsigned long long>(hash));
    return name;
}

// A message-only window on a thread of its own that the system tells of HID devices coming and
// going; a burst of notices ends in one call once quiet.
class NotificationWatch : public HidWatch {
  public:
    explicit NotificationWatch(std::function<void()> changed)
        : changed_(std::move(changed)), thread_([this] { Run(); }) {}
    ~NotificationWatch() override {
        {
            std::unique_lock lock(mutex_);
            started_.wait(lock, [&] { return ready_; });
        }
        if (window_) ::PostMessageW(window_, WM_CLOSE, 0, 0);
        thread_.join();
    }
    NotificationWatch(const NotificationWatch&) = delete;
    NotificationWatch& operator=(const NotificationWatch&) = delete;

    // Whether the window came up: notices are possible.
    bool Listening() {
        std::unique_lock lock(mutex_);
        started_.wait(lock, [&] { return ready_; });
        return window_ != nullptr;
    }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self =
            reinterpret_cast<NotificationWatch*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
            case WM_DEVICECHANGE:
                if (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE) {
                    ::SetTimer(window, kQuietTimer, static_cast<UINT>(kQuietAfterChanges.count()),
                               nullptr);
                }
                return TRUE;
            case WM_TIMER:
                ::KillTimer(window, kQuietTimer);
                if (self) self->changed_();
                return 0;
            case WM_CLOSE:
                ::DestroyWindow(window);
                return 0;
            case WM_DESTROY:
                ::PostQuitMessage(0);
                return 0;
            default:
                return ::DefWindowProcW(window, message, wParam, lParam);
        }
    }

    void Run() {
        const HINSTANCE instance = ::GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kWatchWindowClass;
        ::RegisterClassExW(&windowClass);  // fails harmlessly when another watch registered it
        HWND window = ::CreateWindowExW(0, kWatchWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                        nullptr, instance, nullptr);
        HDEVNOTIFY notify = nullptr;
        if (window) {
            ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
            DEV_BROADCAST_DEVICEINTERFACE_W filter{};
            filter.dbcc_size = sizeof filter;
            filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
            filter.dbcc_classguid = kHidInterfaceClass;
            notify = ::RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
        }
        {
            std::lock_guard lock(mutex_);
            window_ = window;
            ready_ = true;
        }
        started_.notify_all();
        if (!window) return;
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
        if (notify) ::UnregisterDeviceNotification(notify);
    }

    std::function<void()> changed_;
    std::mutex mutex_;
    std::condition_variable started_;
    bool ready_ = false;
    HWND window_ = nullptr;
    std::thread thread_;  // last: it starts at once
};

}  // namespace

bool HidErrorsTellCause() {
    return false;
}

bool RefusedAccessNeedsTheUser() {
    return false;
}

size_t FeatureReportLengthOf(const std::string& path) {
    // No access rights are needed to read the capabilities, so a board that another program
    // holds answers too.
    const HANDLE device = ::CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) return 0;
    size_t length = 0;
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (::HidD_GetPreparsedData(device, &preparsed)) {
        HIDP_CAPS caps{};
        if (::HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS) {
            length = caps.FeatureReportByteLength;
        }
        ::HidD_FreePreparsedData(preparsed);
    }
    ::CloseHandle(device);
    return length;
}

}  // namespace board

namespace board {

std::unique_ptr<HidLock> LockDevice(const std::string& path, std::chrono::milliseconds wait) {
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, MutexName(path).c_str());
    if (!mutex) return nullptr;
    const DWORD waited = ::WaitForSingleObject(mutex, static_cast<DWORD>(wait.count()));
    // An abandoned mutex was held by a program that ended: the board is free now.
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED)
        return std::make_unique<MutexLock>(mutex);
    ::CloseHandle(mutex);
    return nullptr;
}

std::unique_ptr<HidWatch> WatchDevices(std::function<void()> changed) {
    auto watch = std::make_unique<NotificationWatch>(std::move(changed));
    if (!watch->Listening()) return nullptr;
    return watch;
}

}  // namespace board
