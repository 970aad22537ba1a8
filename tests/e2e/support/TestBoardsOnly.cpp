/*
 * Wraps a HID platform so that listing keeps only interfaces whose path is the node of a live
 * VirtualBoardProcess; opening, locking and watching go straight to the wrapped platform.
 */
#include "tests/e2e/support/TestBoardsOnly.h"

#include <algorithm>
#include <set>

#include "tests/e2e/support/VirtualBoardProcess.h"

namespace e2e {
namespace {

class TestBoardsPlatform : public board::HidPlatform {
  public:
    explicit TestBoardsPlatform(std::unique_ptr<board::HidPlatform> platform)
        : platform_(std::move(platform)) {}

    std::vector<board::HidInterfaceInfo> ListInterfaces() override {
        // Gathered anew on each call, so boards started after this platform was made count too;
        // with none live, the list comes back empty.
        std::set<std::string> ours;
        for (const VirtualBoardProcess* board : VirtualBoardProcess::Live()) {
            ours.insert(board->Node());
        }
        std::vector<board::HidInterfaceInfo> list = platform_->ListInterfaces();
        // Paths match as exact strings: with /dev/hidraw3 in the set, /dev/hidraw0 is dropped.
        std::erase_if(list,
                      [&](const board::HidInterfaceInfo& i) { return !ours.contains(i.path); });
        return list;
    }

    std::unique_ptr<board::HidDevice> Open(const std::string& path,
                                           board::HidStatus& status) override {
        // The path is not checked against the live boards; only listing filters.
        return platform_->Open(path, status);
    }

    std::unique_ptr<board::HidLock> Lock(const std::string& path,
                                         std::chrono::milliseconds wait) override {
        return platform_->Lock(path, wait);
    }

    std::unique_ptr<board::HidWatch> Watch(std::function<void()> changed) override {
        // Notices are not filtered, so one may concern a device the list leaves out.
        return platform_->Watch(std::move(changed));
    }

  private:
    std::unique_ptr<board::HidPlatform> platform_;
};

}  // namespace

std::unique_ptr<board::HidPlatform> TestBoardsOnly(std::unique_ptr<board::HidPlatform> platform) {
    return std::make_unique<TestBoardsPlatform>(std::move(platform));
}

}  // namespace e2e
