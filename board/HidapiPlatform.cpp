#include "board/HidapiPlatform.h"

#include <hidapi.h>

#include <array>
#include <cerrno>
#include <utility>

#include "board/HidapiResults.h"
#include "board/OsHid.h"
#include "board/ReportLength.h"

namespace board {

namespace {

// The library is set up once per process and released when the process ends.
class HidLibrary {
  public:
    static bool Ready() {
        static const HidLibrary library;
        return library.ready_;
    }

  private:
    HidLibrary() : ready_(hid_init() == 0) {}
    ~HidLibrary() {
        // At process end a failed release leaves nothing to do.
        if (ready_) static_cast<void>(hid_exit());
    }
    bool ready_;
};

// Read errno before anything else can change it; the library's text is the fallback.
HidStatus LastError(hid_device* device) {
    const int errorNumber = errno;
    if (!HidErrorsTellCause()) return HidStatus::Failed;
    const wchar_t* message = hid_error(device);
    return StatusFromError(errorNumber, message ? message : L"");
}

class HidapiDevice : public HidDevice {
  public:
    // `descriptorLength`: the feature report length from the board's descriptor, 0 if unknown.
    HidapiDevice(hid_device* handle, size_t descriptorLength)
        : handle_(handle), descriptorLength_(descriptorLength) {}
    ~HidapiDevice() override { hid_close(handle_); }
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    HidStatus GetSerialNumber(std::wstring& serial) override {
        // The serial number is a copy that outlives an unplug (in hidapi's hidraw backend, and
        // in Wine's HID stack): make the board itself answer first.
        std::array<uint8_t, kFeatureReportSize> probe{};
        probe[0] = kPresenceReportId;
        size_t answered = 0;
        if (const HidStatus status = GetFeatureReport(probe, answered); status != HidStatus::Ok) {
            return status;
        }
        std::array<wchar_t, kSerialChars> text{};
        errno = 0;
        if (hid_get_serial_number_string(handle_, text.data(), text.size()) != 0) {
            return LastError(handle_);
        }
        text.back() = L'\0';  // a serial number that fills the buffer is cut, never overrun
        serial = text.data();
        return HidStatus::Ok;
    }

    HidStatus GetFeatureReport(std::span<uint8_t> buffer, size_t& received) override {
        if (buffer.empty()) return HidStatus::Failed;
        WireReport wire(ReportLengthOnWire(descriptorLength_, buffer.size()));
        const std::span<uint8_t> answer = wire.ToReceive(buffer);
        errno = 0;
        const int answered = hid_get_feature_report(handle_, answer.data(), answer.size());
        if (answered < 0) return LastError(handle_);
        received = wire.CopyReceived(static_cast<size_t>(answered), buffer);
        return HidStatus::Ok;
    }

    HidStatus SendFeatureReport(std::span<const uint8_t> buffer) override {
        if (buffer.empty()) return HidStatus::Failed;
        WireReport wire(ReportLengthOnWire(descriptorLength_, buffer.size()));
        const std::span<const uint8_t> report = wire.ToSend(buffer);
        errno = 0;
        const int sent = hid_send_feature_report(handle_, report.data(), report.size());
        if (sent < 0) return LastError(handle_);
        return static_cast<size_t>(sent) == report.size() ? HidStatus::Ok : HidStatus::Failed;
    }

  private:
    static constexpr uint8_t kPresenceReportId = 1;
    hid_device* handle_;
    size_t descriptorLength_;
};

class HidapiPlatform : public HidPlatform {
  public:
    std::vector<HidInterfaceInfo> ListInterfaces() override {
        if (!HidLibrary::Ready()) return {};
        // An empty answer means no device or a failed listing; both leave nothing to open.
        hid_device_info* devices = hid_enumerate(0, 0);
        std::vector<HidInterfaceInfo> interfaces;
        for (const hid_device_info* device = devices; device; device = device->next) {
            if (device->path) {
                interfaces.push_back({device->path, device->vendor_id, device->product_id});
            }
        }
        hid_free_enumeration(devices);
        return OnePerPath(std::move(interfaces));
    }

    std::unique_ptr<HidDevice> Open(const std::string& path, HidStatus& status) override {
        if (!HidLibrary::Ready()) {
            status = HidStatus::Failed;
            return nullptr;
        }
        // Only paths the library listed are opened: hidapi 0.13 frees memory twice when a path
        // opens but is no hidraw node.
        errno = 0;
        hid_device* handle = hid_open_path(path.c_str());
        if (!handle) {
            status = LastError(nullptr);
            return nullptr;
        }
        status = HidStatus::Ok;
        return std::make_unique<HidapiDevice>(handle, FeatureReportLengthOf(path));
    }

    std::unique_ptr<HidLock> Lock(const std::string& path,
                                  std::chrono::milliseconds wait) override {
        return LockDevice(path, wait);
    }

    std::unique_ptr<HidWatch> Watch(std::function<void()> changed) override {
        return WatchDevices(std::move(changed));
    }
};

}  // namespace

std::unique_ptr<HidPlatform> MakeHidapiPlatform() {
    return std::make_unique<HidapiPlatform>();
}

}  // namespace board
