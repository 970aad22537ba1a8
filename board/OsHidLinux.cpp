// Linux's hidraw: errno tells the cause, access is a udev rule away, a board's node can be locked
// and udev tells when nodes come and go.
#include <fcntl.h>
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "board/OsHid.h"

namespace board {

namespace {

// How often a board that another process holds is asked again while this one waits.
constexpr std::chrono::milliseconds kLockRetry{20};

// udevd's control socket: without it running, nobody passes the kernel's notices on.
constexpr char kUdevRunning[] = "/run/udev/control";

class NodeLock : public HidLock {
  public:
    explicit NodeLock(int descriptor) : descriptor_(descriptor) {}
    ~NodeLock() override { ::close(descriptor_); }  // closing lets go of the lock
    NodeLock(const NodeLock&) = delete;
    NodeLock& operator=(const NodeLock&) = delete;

  private:
    int descriptor_;
};

// Listens to udev for hidraw nodes on a thread of its own, until destroyed.
class UdevWatch : public HidWatch {
  public:
    UdevWatch(udev* context, udev_monitor* monitor, int stop, std::function<void()> changed)
        : udev_(context),
          monitor_(monitor),
          stop_(stop),
          changed_(std::move(changed)),
          thread_([this] { Listen(); }) {}
    ~UdevWatch() override {
        const uint64_t one = 1;
        static_cast<void>(::write(stop_, &one, sizeof one));
        thread_.join();
        ::close(stop_);
        udev_monitor_unref(monitor_);
        udev_unref(udev_);
    }
    UdevWatch(const UdevWatch&) = delete;
    UdevWatch& operator=(const UdevWatch&) = delete;

  private:
    void Listen() {
        pollfd watched[2] = {{udev_monitor_get_fd(monitor_), POLLIN, 0}, {stop_, POLLIN, 0}};
        bool pending = false;  // a notice came; `changed` waits for the burst to end
        for (;;) {
            const int timeout = pending ? static_cast<int>(kQuietAfterChanges.count()) : -1;
            const int ready = ::poll(watched, 2, timeout);
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0 || (watched[1].revents & POLLIN)) return;
            if (ready == 0) {
                pending = false;
                changed_();
                continue;
            }
            if (udev_device* device = udev_monitor_receive_device(monitor_)) {
                udev_device_unref(device);
                pending = true;
            }
        }
    }

    udev* udev_;
    udev_monitor* monitor_;
    int stop_;
    std::function<void()> changed_;
    std::thread thread_;  // last: it starts at once
};

}  // namespace

bool HidErrorsTellCause() {
    return true;
}

bool RefusedAccessNeedsTheUser() {
    return true;
}

size_t FeatureReportLengthOf(const std::string&) {
    return 0;  // hidraw moves the buffer as it is
}

std::unique_ptr<HidLock> LockDevice(const std::string& path, std::chrono::milliseconds wait) {
    // The lock is on the node's inode, which every process that opens the node shares.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return nullptr;
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return std::make_unique<NodeLock>(descriptor);
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) {
            ::close(descriptor);
            return nullptr;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
}

std::unique_ptr<HidWatch> WatchDevices(std::function<void()> changed) {
    if (::access(kUdevRunning, F_OK) != 0) return nullptr;
    udev* context = udev_new();
    udev_monitor* monitor = context ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
    const int stop = ::eventfd(0, EFD_CLOEXEC);
    if (monitor && stop >= 0 &&
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) == 0 &&
        udev_monitor_enable_receiving(monitor) == 0) {
        return std::make_unique<UdevWatch>(context, monitor, stop, std::move(changed));
    }
    if (stop >= 0) ::close(stop);
    if (monitor) udev_monitor_unref(monitor);
    if (context) udev_unref(context);
    return nullptr;
}

}  // namespace board
