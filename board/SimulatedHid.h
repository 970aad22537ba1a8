// Boards and other HID devices in memory, for tests and for trying the program without hardware.
// A board keeps its own 240-byte image and answers feature reports 1 to 5 with it. Devices can
// refuse access, fail chosen calls, vanish between any two calls and come back under a new path,
// as a replugged device does on Linux, or stop answering until released. Open handles and platform
// calls are counted. Safe to use from a test's thread while the window's board thread calls it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/HidPlatform.h"
#include "model/ConfigImage.h"

namespace board {

class SimulatedHid : public HidPlatform {
  public:
    enum class Call { ListInterfaces, Open, GetSerialNumber, GetFeatureReport, SendFeatureReport };

    static constexpr int kAnyDevice = -1;
    static constexpr int kAnyReport = 0;
    static constexpr int kAlways = -1;

    // A failure to inject: the next `times` calls that match fail with `status`. A failing
    // ListInterfaces lists nothing.
    struct Fault {
        Call call;
        int reportId = kAnyReport;  // feature report calls only
        HidStatus status = HidStatus::Failed;
        int times = 1;  // or kAlways
        int device = kAnyDevice;
    };

    SimulatedHid();
    ~SimulatedHid() override;
    // Another platform on the same devices: a test keeps one to look at the devices after the
    // window that owned the other is gone.
    std::unique_ptr<SimulatedHid> Share() const;

    // Plugging in. Each returns the device's number, which stays with it across unplug and replug.
    // An empty path takes the next free simulated path; a given path lets a device take over the
    // path of one that was unplugged.
    int AddBoard(std::wstring serial, const model::ConfigImage& image = {});
    int AddDevice(uint16_t vendorId, uint16_t productId, std::string path = {});

    // The device vanishes: it is no longer listed and its open handles fail with Gone for good.
    void Unplug(int device);
    // The device comes back under a new path, at the end of the list.
    void Replug(int device);
    void RefuseAccess(int device, bool refuse = true);
    // Bytes a board answers to a GET, report ID included (49 unless set).
    void SetAnswerLength(int device, size_t bytes);
    // The report ID a board puts in byte 0 of its answers; 0 (the default) answers with the ID
    // that was asked for.
    void SetAnswerReportId(int device, uint8_t reportId);
    // The board keeps its own bytes (45 to 47, its firmware version) on a write, as a real board
    // may: a write leaves them as they are.
    void KeepOwnBytes(int device, bool keep = true);
    // From now on every request to the device's open handles (serial number, feature reports)
    // waits until Release, as a board whose firmware hangs does; then it goes on as usual (Gone if
    // the device was unplugged meanwhile).
    void Hang(int device);
    void Release(int device);
    // Requests waiting in a hang right now.
    int WaitingCalls() const;

    void InjectFault(const Fault& fault);
    void ClearFaults();
    // Runs `action` right before the nth call of this kind from now (1: the next one), e.g. to
    // unplug a board in the middle of a transfer.
    void Before(Call call, int nth, std::function<void()> action);

    model::ConfigImage Image(int device) const;  // a board's own image
    void SetImage(int device, const model::ConfigImage& image);
    // Every feature report buffer a device accepted, in order of arrival.
    std::vector<std::vector<uint8_t>> Received(int device) const;
    std::string PathOf(int device) const;

    int OpenHandles() const;
    int Calls(Call call) const;
    int TotalCalls() const;
    void ResetCallCounts();

    // Another program holds the device (HidPlatform::Lock), until it lets go.
    void HoldElsewhere(int device);
    void LetGoElsewhere(int device);
    // Any lock holds the device now.
    bool IsLocked(int device) const;
    // Whether Watch gives notices of devices plugged and unplugged, as udev or Windows do
    // (the default), or nothing, as a system without them.
    void GiveNotices(bool give);

    std::vector<HidInterfaceInfo> ListInterfaces() override;
    std::unique_ptr<HidDevice> Open(const std::string& path, HidStatus& status) override;
    std::unique_ptr<HidLock> Lock(const std::string& path, std::chrono::milliseconds wait) override;
    // Every watch is told at once, on the thread that plugs or unplugs.
    std::unique_ptr<HidWatch> Watch(std::function<void()> changed) override;

    struct Bus;  // shared with open handles, which may outlive the platform

    static void LetGo(Bus& bus, const std::string& path);

  private:
    explicit SimulatedHid(std::shared_ptr<Bus> bus);
    std::shared_ptr<Bus> bus_;
};

}  // namespace board
