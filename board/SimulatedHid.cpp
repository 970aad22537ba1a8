/*
 * Plays a HID platform in memory: devices, locks, watches, call counts and injected faults live in
 * one bus, which each platform object, handle, lock and watch shares, so it lasts as long as the
 * last of them. Each call on a handle takes the bus lock, is counted, runs the actions scheduled
 * before it, waits out a hang, checks that the device is still plugged in as it was at the open,
 * and only then meets injected faults or does its work. The control methods change the same state
 * under the same lock and wake the waiting calls where that can end their wait.
 */
#include "board/SimulatedHid.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "board/ReportMap.h"

namespace board {

namespace {

// The report ID and 48 payload bytes, 49 in all: the default answer length and the least that a
// send must bring.
inline constexpr size_t kFullAnswer = 1 + kReportPayloadSize;
// Sizes the counters, which are indexed by the value of Call: a new kind of call needs a larger
// number here, or its count lands outside the array.
inline constexpr size_t kCallKinds = 5;

}  // namespace

// The state that everything here shares. Its methods take no lock themselves: the caller holds the
// mutex.
struct SimulatedHid::Bus {
    struct Device {
        uint16_t vendorId = 0;
        uint16_t productId = 0;
        std::wstring serial;
        model::ConfigImage image{};
        std::string path;
        bool present = true;
        // Goes up at each plug-in, and a handle remembers the value at its open. Opened at 1 and
        // replugged to 2, the handle answers Gone although the device is present again.
        int plugCount = 0;  // handles opened under an earlier plug-in stay dead
        // Place in the listing, by time of plug-in rather than by device number.
        uint64_t listRank = 0;
        bool refuseAccess = false;
        size_t answerLength = kFullAnswer;
        // Report ID to put into answers in place of the requested one; 0 leaves the requested one.
        uint8_t answerReportId = 0;
        bool keepsOwnBytes = false;
        bool hanging = false;
        std::vector<std::vector<uint8_t>> received;

        bool IsBoard() const { return vendorId == kBoardVendorId && productId == kBoardProductId; }
    };
    struct Scheduled {
        Call call;
        // Matching calls still to come, the one that triggers the action included.
        int remaining;
        std::function<void()> action;
    };

    // Recursive: an action run before a call may plug devices in and out.
    mutable std::recursive_mutex mutex;
    // Serves both hanging calls and waits for a path's lock, so wakers use notify_all: waking a
    // single waiter could pick one whose condition still doesn't hold.
    std::condition_variable_any released;
    int waitingCalls = 0;
    std::vector<Device> devices;  // indexed by device number
    std::vector<Fault> faults;
    std::vector<Scheduled> scheduled;
    std::array<int, kCallKinds> calls{};
    int openHandles = 0;
    int nextPathNumber = 0;
    uint64_t nextListRank = 0;
    std::set<std::string> lockedPaths;  // held by this process's locks or by "another program"
    std::map<int, std::function<void()>> watchers;
    int nextWatcher = 0;
    bool givesNotices = true;

    // Tells every watch that devices came or went.
    void Notify() {
        // Runs on the thread that plugs or unplugs, with the bus lock held. A callback must not
        // destroy a watch, since that would erase from the map being walked.
        for (const auto& [number, changed] : watchers) changed();
    }

    // Counts the call and runs what was scheduled right before it.
    void Begin(Call call) {
        ++calls[static_cast<size_t>(call)];
        // The due actions are moved out and their entries erased before any of them runs, because
        // an action may schedule another or make a counted call, and both change `scheduled`.
        std::vector<std::function<void()>> due;
        for (Scheduled& entry : scheduled) {
            // Only calls of the same kind count down: with 3 remaining, the first two matching
            // calls leave 2 and 1, and the third reaches 0 and makes the action due.
            if (entry.call == call && --entry.remaining == 0)
                due.push_back(std::move(entry.action));
        }
        std::erase_if(scheduled, [](const Scheduled& entry) { return entry.remaining <= 0; });
        for (auto& action : due) action();
    }

    // The status of an injected fault that hits this call, Ok when none does.
    HidStatus FaultStatus(Call call, int device, int reportId) {
        // The first match in the order of injection wins, and later ones wait their turn. A fault
        // with `times` 2 hits two calls and is erased at the second; one with kAlways is never
        // used up.
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            const bool hits = it->call == call &&
                              (it->device == kAnyDevice || it->device == device) &&
                              (it->reportId == kAnyReport || it->reportId == reportId);
            if (!hits) continue;
            const HidStatus status = it->status;
            // Erasing ends the fault's life, so the status is copied out first; the loop returns
            // at once and doesn't touch the iterator again.
            if (it->times != kAlways && --it->times <= 0) faults.erase(it);
            return status;
        }
        return HidStatus::Ok;
    }

    std::string NewPath() { return "/sim/hidraw" + std::to_string(nextPathNumber++); }

    // Makes the device present under the given path, or under a fresh one when it is empty. The
    // notice goes out last, so that a callback that lists devices finds the new path and rank.
    void PlugIn(Device& device, std::string path) {
        device.present = true;
        device.hanging = false;  // plugging in starts the firmware afresh
        ++device.plugCount;
        device.path = path.empty() ? NewPath() : std::move(path);
        device.listRank = nextListRank++;
        Notify();
    }
};

namespace {

using Bus = SimulatedHid::Bus;
using Call = SimulatedHid::Call;

// A handle refers to its device by number, not by pointer: the vector may move its elements when a
// device is added, while numbers stay valid because devices are never removed from it.
class SimulatedDevice : public HidDevice {
  public:
    // The count is read through bus_, as the parameter has been moved from by then; this relies on
    // bus_ being declared before plugCount_.
    SimulatedDevice(std::shared_ptr<Bus> bus, int number)
        : bus_(std::move(bus)), number_(number), plugCount_(bus_->devices[number].plugCount) {
        ++bus_->openHandles;  // made under the bus lock, in Open
    }
    ~SimulatedDevice() override {
        std::lock_guard lock(bus_->mutex);
        --bus_->openHandles;
    }

    HidStatus GetSerialNumber(std::wstring& serial) override {
        std::unique_lock lock(bus_->mutex);
        Bus::Device* device = nullptr;
        const HidStatus status =
            Enter(lock, Call::GetSerialNumber, SimulatedHid::kAnyReport, device);
        if (status != HidStatus::Ok) return status;
        // A longer serial number is cut to kSerialChars - 1 characters and still reported as Ok.
        serial = device->serial.substr(0, kSerialChars - 1);
        return HidStatus::Ok;
    }

    HidStatus GetFeatureReport(std::span<uint8_t> buffer, size_t& received) override {
        std::unique_lock lock(bus_->mutex);
        Bus::Device* device = nullptr;
        const HidStatus status = Enter(lock, Call::GetFeatureReport, ReportIdOf(buffer), device);
        if (status != HidStatus::Ok) return status;
        // A device with other IDs, or a report outside the map, fails like a request the device
        // refuses.
        const ReportRange* range = device->IsBoard() ? FindReport(buffer[0]) : nullptr;
        if (!range) return HidStatus::Failed;

        std::array<uint8_t, kFeatureReportSize> answer{};
        answer[0] = device->answerReportId ? device->answerReportId : range->reportId;
        const auto payload = ReportBytes(device->image, *range);
        std::copy(payload.begin(), payload.end(), answer.begin() + 1);
        // A short answer is still Ok: with an answer length of 10 the caller gets the report ID
        // and 9 payload bytes, and has to check `received` itself.
        received = std::min({device->answerLength, buffer.size(), answer.size()});
        std::copy_n(answer.begin(), received, buffer.begin());
        return HidStatus::Ok;
    }

    HidStatus SendFeatureReport(std::span<const uint8_t> buffer) override {
        std::unique_lock lock(bus_->mutex);
        Bus::Device* device = nullptr;
        const HidStatus status = Enter(lock, Call::SendFeatureReport, ReportIdOf(buffer), device);
        if (status != HidStatus::Ok) return status;
        const ReportRange* range = device->IsBoard() ? FindReport(buffer[0]) : nullptr;
        // A longer buffer is accepted: just the first 48 bytes after the report ID reach the
        // image.
        if (!range || buffer.size() < kFullAnswer) return HidStatus::Failed;

        // Copied before the write, which overwrites the bytes that KeepBoardsOwnBytes needs from
        // the earlier image.
        const model::ConfigImage before = device->image;
        std::copy_n(buffer.begin() + 1, kReportPayloadSize,
                    ReportBytes(device->image, *range).begin());
        if (device->keepsOwnBytes) model::KeepBoardsOwnBytes(device->image, before);
        // The whole buffer is kept, padding included, and only for sends that succeed.
        device->received.emplace_back(buffer.begin(), buffer.end());
        return HidStatus::Ok;
    }

  private:
    static int ReportIdOf(std::span<const uint8_t> buffer) {
        return buffer.empty() ? SimulatedHid::kAnyReport : buffer[0];
    }

    // Counts the call, waits out a hang and finds the device; Gone once the device was unplugged
    // since the open. `lock` holds the bus lock.
    HidStatus Enter(std::unique_lock<std::recursive_mutex>& lock, Call call, int reportId,
                    Bus::Device*& device) {
        // Comes before the device is looked at, so that an action scheduled here can unplug it or
        // make it hang in time for this very call.
        bus_->Begin(call);
        ++bus_->waitingCalls;
        // Unplugging ends a hang, as the kernel fails the requests of a device that is gone.
        bus_->released.wait(lock, [&] {
            const Bus::Device& self = bus_->devices[number_];
            return !self.hanging || !self.present || self.plugCount != plugCount_;
        });
        --bus_->waitingCalls;
        // Looked up again after the wait: a device added meanwhile may have moved the vector's
        // elements.
        Bus::Device& self = bus_->devices[number_];
        // Checked before the faults, so a call to a device that is gone doesn't use one up.
        if (!self.present || self.plugCount != plugCount_) return HidStatus::Gone;
        device = &self;
        return bus_->FaultStatus(call, number_, reportId);
    }

    std::shared_ptr<Bus> bus_;
    int number_;
    int plugCount_;
};

// Holds a path in lockedPaths until destroyed; Lock has entered the path before it makes this
// object.
class SimulatedLock : public HidLock {
  public:
    SimulatedLock(std::shared_ptr<Bus> bus, std::string path)
        : bus_(std::move(bus)), path_(std::move(path)) {}
    ~SimulatedLock() override { SimulatedHid::LetGo(*bus_, path_); }
    SimulatedLock(const SimulatedLock&) = delete;
    SimulatedLock& operator=(const SimulatedLock&) = delete;

  private:
    std::shared_ptr<Bus> bus_;
    std::string path_;
};

class SimulatedWatch : public HidWatch {
  public:
    SimulatedWatch(std::shared_ptr<Bus> bus, int number) : bus_(std::move(bus)), number_(number) {}
    ~SimulatedWatch() override {
        // Notices are given under this lock, so once the destructor has returned, no other thread
        // is still in the callback and none will call it again.
        std::lock_guard lock(bus_->mutex);
        bus_->watchers.erase(number_);
    }
    SimulatedWatch(const SimulatedWatch&) = delete;
    SimulatedWatch& operator=(const SimulatedWatch&) = delete;

  private:
    std::shared_ptr<Bus> bus_;
    int number_;
};

}  // namespace

SimulatedHid::SimulatedHid() : bus_(std::make_shared<Bus>()) {}

SimulatedHid::SimulatedHid(std::shared_ptr<Bus> bus) : bus_(std::move(bus)) {}

SimulatedHid::~SimulatedHid() = default;

// A second platform on the same bus sees the same devices, faults and call counts, and a path
// locked through one is locked for the other.
std::unique_ptr<SimulatedHid> SimulatedHid::Share() const {
    return std::unique_ptr<SimulatedHid>(new SimulatedHid(bus_));
}

int SimulatedHid::AddBoard(std::wstring serial, const model::ConfigImage& image) {
    // AddDevice locks again on the same thread, which the recursive mutex allows. Holding the lock
    // throughout keeps other threads from seeing the board without its serial number and image.
    std::lock_guard lock(bus_->mutex);
    const int number = AddDevice(kBoardVendorId, kBoardProductId);
    bus_->devices[number].serial = std::move(serial);
    bus_->devices[number].image = image;
    return number;
}

int SimulatedHid::AddDevice(uint16_t vendorId, uint16_t productId, std::string path) {
    std::lock_guard lock(bus_->mutex);
    Bus::Device& device = bus_->devices.emplace_back();
    device.vendorId = vendorId;
    device.productId = productId;
    bus_->PlugIn(device, std::move(path));
    return static_cast<int>(bus_->devices.size()) - 1;
}

void SimulatedHid::Unplug(int device) {
    std::lock_guard lock(bus_->mutex);
    // Set before the waiters are woken, since their condition reads it; a hanging call then ends
    // with Gone. The path and image stay readable by device number.
    bus_->devices.at(device).present = false;
    bus_->released.notify_all();
    bus_->Notify();
}

// Marks the device's current path as locked at once, without waiting, so that Lock on it runs into
// its time limit until LetGoElsewhere.
void SimulatedHid::HoldElsewhere(int device) {
    std::lock_guard lock(bus_->mutex);
    bus_->lockedPaths.insert(bus_->devices.at(device).path);
}

void SimulatedHid::LetGoElsewhere(int device) {
    LetGo(*bus_, PathOf(device));
}

void SimulatedHid::LetGo(Bus& bus, const std::string& path) {
    std::lock_guard lock(bus.mutex);
    bus.lockedPaths.erase(path);
    bus.released.notify_all();
}

bool SimulatedHid::IsLocked(int device) const {
    std::lock_guard lock(bus_->mutex);
    return bus_->lockedPaths.contains(bus_->devices.at(device).path);
}

void SimulatedHid::GiveNotices(bool give) {
    // Counts only for later calls of Watch: watches that exist already go on getting notices.
    std::lock_guard lock(bus_->mutex);
    bus_->givesNotices = give;
}

void SimulatedHid::Replug(int device) {
    std::lock_guard lock(bus_->mutex);
    // The device keeps its number, serial number and image but gets a new path, so opening the old
    // path gives Gone, as do handles from before.
    bus_->PlugIn(bus_->devices.at(device), {});
}

void SimulatedHid::RefuseAccess(int device, bool refuse) {
    std::lock_guard lock(bus_->mutex);
    bus_->devices.at(device).refuseAccess = refuse;
}

void SimulatedHid::SetAnswerLength(int device, size_t bytes) {
    std::lock_guard lock(bus_->mutex);
    bus_->devices.at(device).answerLength = bytes;
}

void SimulatedHid::InjectFault(const Fault& fault) {
    std::lock_guard lock(bus_->mutex);
    bus_->faults.push_back(fault);
}

void SimulatedHid::ClearFaults() {
    std::lock_guard lock(bus_->mutex);
    bus_->faults.clear();
}

void SimulatedHid::Before(Call call, int nth, std::function<void()> action) {
    std::lock_guard lock(bus_->mutex);
    // Counting starts now, whatever was called earlier: 1 means the next call of this kind.
    // ResetCallCounts doesn't affect it.
    bus_->scheduled.push_back({call, nth, std::move(action)});
}

void SimulatedHid::KeepOwnBytes(int device, bool keep) {
    std::lock_guard lock(bus_->mutex);
    bus_->devices.at(device).keepsOwnBytes = keep;
}

void SimulatedHid::SetAnswerReportId(int device, uint8_t reportId) {
    std::lock_guard lock(bus_->mutex);
    bus_->devices.at(device).answerReportId = reportId;
}

void SimulatedHid::Hang(int device) {
    std::lock_guard lock(bus_->mutex);
    bus_->devices.at(device).hanging = true;
}

void SimulatedHid::Release(int device) {
    std::lock_guard lock(bus_->mutex);
    bus_->devices.at(device).hanging = false;
    bus_->released.notify_all();
}

int SimulatedHid::WaitingCalls() const {
    std::lock_guard lock(bus_->mutex);
    // A call holds the lock except while it really waits, so a count above 0 seen here means that
    // a call is stuck in a hang. Waits for a path's lock aren't counted.
    return bus_->waitingCalls;
}

model::ConfigImage SimulatedHid::Image(int device) const {
    std::lock_guard lock(bus_->mutex);
    return bus_->devices.at(device).image;
}

void SimulatedHid::SetImage(int device, const model::ConfigImage& image) {
    std::lock_guard lock(bus_->mutex);
    bus_->devices.at(device).image = image;
}

std::vector<std::vector<uint8_t>> SimulatedHid::Received(int device) const {
    std::lock_guard lock(bus_->mutex);
    return bus_->devices.at(device).received;
}

std::string SimulatedHid::PathOf(int device) const {
    std::lock_guard lock(bus_->mutex);
    return bus_->devices.at(device).path;
}

int SimulatedHid::OpenHandles() const {
    std::lock_guard lock(bus_->mutex);
    return bus_->openHandles;
}

// Failed calls count too, as counting comes before any check.
int SimulatedHid::Calls(Call call) const {
    std::lock_guard lock(bus_->mutex);
    return bus_->calls[static_cast<size_t>(call)];
}

int SimulatedHid::TotalCalls() const {
    std::lock_guard lock(bus_->mutex);
    int total = 0;
    for (int count : bus_->calls) total += count;
    return total;
}

void SimulatedHid::ResetCallCounts() {
    std::lock_guard lock(bus_->mutex);
    bus_->calls.fill(0);
}

std::vector<HidInterfaceInfo> SimulatedHid::ListInterfaces() {
    std::lock_guard lock(bus_->mutex);
    bus_->Begin(Call::ListInterfaces);
    // A fault gives an empty list, which the caller can't tell from no devices. Faults set for one
    // particular device don't apply here.
    if (bus_->FaultStatus(Call::ListInterfaces, kAnyDevice, kAnyReport) != HidStatus::Ok) return {};

    std::vector<const Bus::Device*> listed;
    for (const Bus::Device& device : bus_->devices) {
        if (device.present) listed.push_back(&device);
    }
    // Orders by plug-in: when device 0 of two is replugged, its rank goes from 0 to 2, and device
    // 1 with rank 1 is listed first.
    std::sort(listed.begin(), listed.end(),
              [](const auto* a, const auto* b) { return a->listRank < b->listRank; });

    std::vector<HidInterfaceInfo> interfaces;
    interfaces.reserve(listed.size());
    for (const Bus::Device* device : listed) {
        interfaces.push_back({device->path, device->vendorId, device->productId});
    }
    return interfaces;
}

std::unique_ptr<HidLock> SimulatedHid::Lock(const std::string& path,
                                            std::chrono::milliseconds wait) {
    std::unique_lock lock(bus_->mutex);
    // Checks the path before waiting at all, so a wait of zero is a single try. The path needn't
    // belong to a device that is present.
    if (!bus_->released.wait_for(lock, wait, [&] { return !bus_->lockedPaths.contains(path); })) {
        return nullptr;
    }
    bus_->lockedPaths.insert(path);
    return std::make_unique<SimulatedLock>(bus_, path);
}

std::unique_ptr<HidWatch> SimulatedHid::Watch(std::function<void()> changed) {
    std::lock_guard lock(bus_->mutex);
    if (!bus_->givesNotices) return nullptr;
    const int number = bus_->nextWatcher++;
    bus_->watchers.emplace(number, std::move(changed));
    return std::make_unique<SimulatedWatch>(bus_, number);
}

std::unique_ptr<HidDevice> SimulatedHid::Open(const std::string& path, HidStatus& status) {
    std::lock_guard lock(bus_->mutex);
    bus_->Begin(Call::Open);
    const auto& devices = bus_->devices;
    // Searched after Begin, whose actions may have plugged devices in or out.
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const Bus::Device& d) {
        return d.present && d.path == path;
    });
    if (found == devices.end()) {
        status = HidStatus::Gone;
        return nullptr;
    }
    const int number = static_cast<int>(found - devices.begin());
    status = bus_->FaultStatus(Call::Open, number, kAnyReport);
    // An injected fault takes precedence over refused access, which is reported only when no fault
    // hits.
    if (status == HidStatus::Ok && found->refuseAccess) status = HidStatus::NoAccess;
    if (status != HidStatus::Ok) return nullptr;
    return std::make_unique<SimulatedDevice>(bus_, number);
}

}  // namespace board
