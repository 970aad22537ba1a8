// The hidapi platform against virtual boards through the real kernel path:
// hidapi -> /dev/hidrawN -> HID core -> uhid -> encoder-virtual-board.
#include <fcntl.h>
#include <hidapi.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "board/HidPlatform.h"
#include "board/HidapiPlatform.h"
#include "tests/e2e/support/VirtualBoardProcess.h"
#include "tests/support/ReportBytes.h"
#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif

namespace {

using e2e::VirtualBoardProcess;

// Windows tells an unplugged board from no other failure.
#ifdef _WIN32
constexpr board::HidStatus kUnplugged = board::HidStatus::Failed;
#else
constexpr board::HidStatus kUnplugged = board::HidStatus::Gone;
#endif

// Checks the platform layer on its own: listing, opening, serial numbers, feature reports and the
// status each failure is given. A test starts a virtual board, opens its node through Open and
// compares the bytes or status it gets with the board process's own account. Devices are declared
// after their boards, so they are closed before the board stops. Later tests unplug the board or
// drop root's rights to tell a vanished board, a forbidden one and a failed request apart.
class HidapiPlatformE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
        platform_ = board::MakeHidapiPlatform();
    }

    std::unique_ptr<board::HidDevice> Open(const std::string& path) {
        // Starts as Failed, so that an Open which never sets the status does not pass the check
        // below.
        board::HidStatus status = board::HidStatus::Failed;
        auto device = platform_->Open(path, status);
        // ASSERT needs a function returning void, so this can only record the failure. Callers
        // must check the returned pointer themselves before using it.
        EXPECT_TRUE(device) << path;
        EXPECT_EQ(status, board::HidStatus::Ok);
        return device;
    }

    std::vector<uint8_t> Report(uint8_t id) {
        std::vector<uint8_t> buffer(board::kFeatureReportSize, 0);
        // Byte 0 names the report, for a get as well as for a send; the rest starts as zeros.
        buffer[0] = id;
        return buffer;
    }

    testsupport::TempFolder scratch_;
    std::unique_ptr<board::HidPlatform> platform_;
};

TEST_F(HidapiPlatformE2e, ListsEachDeviceOnceAtItsNodeWithItsIds) {
    VirtualBoardProcess board(scratch_, "E2E-LIST");
    VirtualBoardProcess other(scratch_, "E2E-OTHER", {"--product-id", "FE7B"});

    const auto list = platform_->ListInterfaces();
    auto at = [&](const std::string& node) {
        return std::count_if(list.begin(), list.end(), [&](auto& i) { return i.path == node; });
    };
    // Dereferences the search result unchecked, so it may be called only for a node that is known
    // to be in the list. The two counts asserted below establish that.
    auto find = [&](const std::string& node) {
        return *std::find_if(list.begin(), list.end(), [&](auto& i) { return i.path == node; });
    };
    ASSERT_EQ(at(board.Node()), 1);
    ASSERT_EQ(at(other.Node()), 1);
    EXPECT_EQ(find(board.Node()).vendorId, board::kBoardVendorId);
    EXPECT_EQ(find(board.Node()).productId, board::kBoardProductId);
    // The platform lists devices with other ids as well; picking out the boards is not its task.
    EXPECT_EQ(find(other.Node()).productId, 0xFE7B);
}

// The kernel keeps a HID device's serial number in 64 bytes, terminator included: all that fits
// there arrives whole.
TEST_F(HidapiPlatformE2e, SerialNumberIsTheDevicesOwnWholeAsTheKernelKeepsIt) {
    // The last case is the longest that fits: 63 characters and the terminator make 64 bytes.
    const struct {
        std::string serial;
        std::wstring expected;
    } cases[] = {
        {"E2E-SERIAL-1", L"E2E-SERIAL-1"},
        {"LONG-SERIAL-0123456789-0123456789-AB", L"LONG-SERIAL-0123456789-0123456789-AB"},
        {std::string(63, 'S'), std::wstring(63, L'S')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        // Each round has a board of its own, which is stopped at the end of the round after the
        // device has been closed.
        VirtualBoardProcess board(scratch_, c.serial);
        auto device = Open(board.Node());
        ASSERT_TRUE(device);
        std::wstring serial;
        EXPECT_EQ(device->GetSerialNumber(serial), board::HidStatus::Ok);
        EXPECT_EQ(serial, c.expected);
    }
}

TEST_F(HidapiPlatformE2e, FeatureReportsCarryTheBoardsImage) {
    VirtualBoardProcess board(scratch_, "E2E-GET", {"--pattern", "11"});
    auto device = Open(board.Node());
    ASSERT_TRUE(device);
    const model::ConfigImage held = board.Status().image;
    for (uint8_t id = 1; id <= 5; ++id) {
        // Converted to int, since a uint8_t would be printed as a character.
        SCOPED_TRACE(int(id));
        std::vector<uint8_t> buffer = Report(id);
        size_t received = 0;
        ASSERT_EQ(device->GetFeatureReport(buffer, received), board::HidStatus::Ok);
        EXPECT_EQ(received, board::kFeatureReportSize);
        EXPECT_EQ(buffer[0], id);
        const auto expected = testsupport::ReportBytes(held, id);
        // The image bytes start after the report id, hence the offset of 1.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin() + 1));
    }
}

TEST_F(HidapiPlatformE2e, ASentReportArrivesWholeAndByteForByte) {
    VirtualBoardProcess board(scratch_, "E2E-SET");
    auto device = Open(board.Node());
    ASSERT_TRUE(device);
    for (uint8_t id = 1; id <= 5; ++id) {
        SCOPED_TRACE(int(id));
        std::vector<uint8_t> buffer = Report(id);
        // Gives each byte a value that depends on report and position: report 1 starts 41, 42, 43
        // and report 2 starts 81, 82, 83. A shifted byte or a mixed-up report then shows in the
        // comparison.
        for (size_t i = 1; i < buffer.size(); ++i) buffer[i] = static_cast<uint8_t>(id * 40 + i);
        ASSERT_EQ(device->SendFeatureReport(buffer), board::HidStatus::Ok);
        // Compares the whole buffer, including the id in byte 0 and the last byte.
        EXPECT_EQ(board.Status().log.lastSet[id - 1], buffer);
    }
}

TEST_F(HidapiPlatformE2e, ARequestTheBoardFailsIsAFailure) {
    VirtualBoardProcess board(scratch_, "E2E-FAIL", {"--fail-get", "3", "--fail-set", "4"});
    auto device = Open(board.Node());
    ASSERT_TRUE(device);
    // All five reports go through the same handle, so a failed request must not spoil those after
    // it. Report 3 fails only when read and report 4 only when sent, which shows that the two
    // directions are told apart.
    for (uint8_t id = 1; id <= 5; ++id) {
        SCOPED_TRACE(int(id));
        std::vector<uint8_t> buffer = Report(id);
        size_t received = 0;
        EXPECT_EQ(device->GetFeatureReport(buffer, received),
                  id == 3 ? board::HidStatus::Failed : board::HidStatus::Ok);
        EXPECT_EQ(device->SendFeatureReport(Report(id)),
                  id == 4 ? board::HidStatus::Failed : board::HidStatus::Ok);
    }
}

// Linux's hidapi keeps the serial number it read at open: only a request that reaches the
// device tells that the board has gone.
TEST_F(HidapiPlatformE2e, AnUnpluggedBoardIsGoneThoughHidapiStillKnowsItsSerial) {
    VirtualBoardProcess board(scratch_, "E2E-GONE");
    auto device = Open(board.Node());
    ASSERT_TRUE(device);
#ifndef _WIN32
    // A second handle, straight from hidapi beside the platform's own, shows what the library
    // itself answers after the unplug.
    hid_device* bare = hid_open_path(board.Node().c_str());
    ASSERT_TRUE(bare);
    wchar_t cached[board::kSerialChars] = {};
    ASSERT_EQ(hid_get_serial_number_string(bare, cached, board::kSerialChars), 0);
#endif

    board.Unplug();

#ifndef _WIN32
    EXPECT_EQ(hid_get_serial_number_string(bare, cached, board::kSerialChars), 0)
        << "hidapi no longer caches the serial number: the premise of this test changed";
    EXPECT_EQ(std::wstring(cached), L"E2E-GONE");
    hid_close(bare);
#endif

    std::wstring serial;
    // The cached serial number would give Ok here, so this status shows that the platform asks the
    // device before it answers.
    EXPECT_EQ(device->GetSerialNumber(serial), kUnplugged);
    std::vector<uint8_t> buffer = Report(1);
    size_t received = 0;
    EXPECT_EQ(device->GetFeatureReport(buffer, received), kUnplugged);
    EXPECT_EQ(device->SendFeatureReport(Report(1)), kUnplugged);
}

#ifndef _WIN32  // a replug is not seen under Wine, and Windows has no file rights on the node
TEST_F(HidapiPlatformE2e, APluggedBackBoardHasANewNodeAndTheOldHandleStaysGone) {
    VirtualBoardProcess board(scratch_, "E2E-BACK");
    const std::string oldNode = board.Node();
    auto oldDevice = Open(oldNode);  // keeps the old node's number taken
    ASSERT_TRUE(oldDevice);

    board.Unplug();
    board.PlugIn();

    EXPECT_NE(board.Node(), oldNode);
    std::wstring serial;
    // The board is back with the same serial number, but the old handle belongs to the connection
    // that ended and must not come alive again.
    EXPECT_EQ(oldDevice->GetSerialNumber(serial), board::HidStatus::Gone);
    auto newDevice = Open(board.Node());
    ASSERT_TRUE(newDevice);
    EXPECT_EQ(newDevice->GetSerialNumber(serial), board::HidStatus::Ok);
    EXPECT_EQ(serial, L"E2E-BACK");
}

TEST_F(HidapiPlatformE2e, AnOrdinaryUserSeesTheBoardButHasNoAccess) {
    VirtualBoardProcess board(scratch_, "E2E-ACCESS");
    const std::string node = board.Node();  // root only, as the kernel makes it without udev
    const auto seen = testsupport::TextFromChild(testsupport::kWithoutRoot, [&] {
        auto platform = board::MakeHidapiPlatform();
        const auto list = platform->ListInterfaces();
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](auto& i) { return i.path == node; });
        // Starts as Ok, so that NoAccess can only have come from Open.
        board::HidStatus status = board::HidStatus::Ok;
        const bool opened = platform->Open(node, status) != nullptr;
        return std::string(listed ? "listed" : "not listed") + (opened ? " opened" : "") +
               (status == board::HidStatus::NoAccess ? " no-access" : " other-status");
    });
    ASSERT_TRUE(seen) << "could not run as the user nobody";
    // Had the open succeeded, the text would contain " opened" between the two words. Listing must
    // work without rights to the node, so that a board without access can be told from no board.
    EXPECT_EQ(*seen, "listed no-access");
}
#endif  // _WIN32

}  // namespace
