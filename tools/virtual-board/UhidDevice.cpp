/*
 * Carries the board's traffic over /dev/uhid, one whole uhid_event per read or write. Open hands
 * out the owning object and Create registers the device; from then on the caller takes requests
 * from ReadEvent and answers them through ReplyGet or ReplySet, passing the request's id so the
 * kernel can match the reply. Outgoing events all go through Write, and Create turns the errno it
 * leaves into error text.
 */
#include "tools/virtual-board/UhidDevice.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace virtual_board {
namespace {

// Copies text into a fixed uhid field, always leaving a terminator.
template <size_t N>
void CopyField(__u8 (&field)[N], const std::string& text) {
    // Text that does not fit is cut without an error: a 200-byte name in the 128-byte name field
    // keeps 127 bytes, and field[127] becomes the terminator.
    const size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = 0;
}

}  // namespace

std::unique_ptr<UhidDevice> UhidDevice::Open(std::string& error) {
    const int fd = ::open("/dev/uhid", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::string("cannot open /dev/uhid: ") + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<UhidDevice>(new UhidDevice(fd));
}

UhidDevice::~UhidDevice() {
    ::close(fd_);
}

bool UhidDevice::Write(const uhid_event& event) {
    ssize_t written;
    do {
        written = ::write(fd_, &event, sizeof event);
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(sizeof event);
}

bool UhidDevice::Create(const DeviceIdentity& identity, std::string& error) {
    uhid_event event{};
    event.type = UHID_CREATE2;
    auto& create = event.u.create2;
    CopyField(create.name, identity.name);
    CopyField(create.phys, identity.phys);
    CopyField(create.uniq, identity.uniq);
    // Checked before the copy because rd_data is a fixed array; it also keeps the size within what
    // the 16-bit rd_size can hold.
    if (identity.reportDescriptor.size() > sizeof create.rd_data) {
        error = "report descriptor too long";
        return false;
    }
    std::copy(identity.reportDescriptor.begin(), identity.reportDescriptor.end(), create.rd_data);
    create.rd_size = static_cast<__u16>(identity.reportDescriptor.size());
    create.bus = BUS_USB;
    create.vendor = identity.vendorId;
    create.product = identity.productId;
    if (!Write(event)) {
        error = std::string("cannot create the uhid device: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool UhidDevice::Destroy() {
    uhid_event event{};
    event.type = UHID_DESTROY;
    return Write(event);
}

std::optional<uhid_event> UhidDevice::ReadEvent() {
    uhid_event event{};
    ssize_t got;
    do {
        got = ::read(fd_, &event, sizeof event);
    } while (got < 0 && errno == EINTR);
    // An empty queue arrives here as EAGAIN, since the descriptor is non-blocking; other read
    // errors also become nullopt.
    if (got <= 0) return std::nullopt;
    return event;
}

bool UhidDevice::ReplyGet(uint32_t requestId, bool ok, std::span<const uint8_t> report) {
    uhid_event event{};
    event.type = UHID_GET_REPORT_REPLY;
    auto& reply = event.u.get_report_reply;
    reply.id = requestId;
    reply.err = ok ? 0 : EIO;
    // On failure `report` is ignored and size stays 0 from the zeroed event.
    if (ok) {
        const size_t size = std::min(report.size(), sizeof reply.data);
        std::copy_n(report.begin(), size, reply.data);
        reply.size = static_cast<__u16>(size);
    }
    return Write(event);
}

bool UhidDevice::ReplySet(uint32_t requestId, bool ok) {
    uhid_event event{};
    event.type = UHID_SET_REPORT_REPLY;
    event.u.set_report_reply.id = requestId;
    event.u.set_report_reply.err = ok ? 0 : EIO;
    return Write(event);
}

}  // namespace virtual_board
