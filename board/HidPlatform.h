// The one interface between the board logic and the operating system's HID layer.
// The real program uses the hidapi implementation; tests use simulated boards.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace board {

inline constexpr uint16_t kBoardVendorId = 0x04D8;
inline constexpr uint16_t kBoardProductId = 0xFE7A;
inline constexpr size_t kFeatureReportSize = 50;  // report ID, 48 payload bytes, one spare byte
inline constexpr size_t kReportPayloadSize = 48;
// Serial buffer in wide characters, terminator included: a USB string holds at most 126.
inline constexpr size_t kSerialChars = 127;

// One HID interface as the platform lists it (one entry per device path).
struct HidInterfaceInfo {
    std::string path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

enum class HidStatus {
    Ok,
    Gone,      // the device is no longer there
    NoAccess,  // present, but the user may not open it
    Failed,    // any other failure
};

// An open device. Destroying it closes the handle.
class HidDevice {
  public:
    virtual ~HidDevice() = default;
    // Asks the device itself (a cached string does not prove presence). At most
    // kSerialChars - 1 characters are returned.
    virtual HidStatus GetSerialNumber(std::wstring& serial) = 0;
    // buffer[0] holds the report ID; on success `received` is the number of bytes the device
    // answered, report ID included.
    virtual HidStatus GetFeatureReport(std::span<uint8_t> buffer, size_t& received) = 0;
    // Sends the whole buffer, report ID in buffer[0].
    virtual HidStatus SendFeatureReport(std::span<const uint8_t> buffer) = 0;
};

// A board held by this program for one whole operation, so that no other program's reports come
// between its own; let go when destroyed.
class HidLock {
  public:
    virtual ~HidLock() = default;
};

// The system's notices of devices plugged in or out, while it lives.
class HidWatch {
  public:
    virtual ~HidWatch() = default;
};

class HidPlatform {
  public:
    virtual ~HidPlatform() = default;
    virtual std::vector<HidInterfaceInfo> ListInterfaces() = 0;
    // Returns nullptr and sets `status` when the device cannot be opened.
    virtual std::unique_ptr<HidDevice> Open(const std::string& path, HidStatus& status) = 0;
    // Holds the device at `path` against the other programs that ask the same, waiting up to
    // `wait` while one of them holds it; nullptr when it still does.
    virtual std::unique_ptr<HidLock> Lock(const std::string& path,
                                          std::chrono::milliseconds wait) = 0;
    // Calls `changed`, on a thread of its own, soon after devices were plugged in or out (a burst
    // of them: once); nullptr where the system gives no such notice, so callers look now and then.
    virtual std::unique_ptr<HidWatch> Watch(std::function<void()> changed) = 0;
};

}  // namespace board
