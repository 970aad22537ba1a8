// A HID device created through Linux's /dev/uhid: the kernel's side of the virtual board.
#pragma once

#include <linux/uhid.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace virtual_board {

struct DeviceIdentity {
    std::string name;
    std::string phys;  // also how the board finds its own hidraw node
    std::string uniq;  // the serial number that hidraw reports
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::vector<uint8_t> reportDescriptor;
};

class UhidDevice {
  public:
    // Opens /dev/uhid (non-blocking); nullptr and `error` when it cannot.
    static std::unique_ptr<UhidDevice> Open(std::string& error);
    ~UhidDevice();  // closing the file also removes a device still created
    UhidDevice(const UhidDevice&) = delete;
    UhidDevice& operator=(const UhidDevice&) = delete;

    int fd() const { return fd_; }

    // Plugs the device in (USB bus) / unplugs it.
    bool Create(const DeviceIdentity& identity, std::string& error);
    bool Destroy();

    // The next event from the kernel, nullopt when none is waiting.
    std::optional<uhid_event> ReadEvent();

    // Answers a GET_REPORT / SET_REPORT; `ok` false answers with EIO.
    bool ReplyGet(uint32_t requestId, bool ok, std::span<const uint8_t> report);
    bool ReplySet(uint32_t requestId, bool ok);

  private:
    explicit UhidDevice(int fd) : fd_(fd) {}
    bool Write(const uhid_event& event);

    int fd_;
};

}  // namespace virtual_board
