// The hidapi layer: how failures are classified, one entry per path, and the calls that can be
// made without any device.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/HidapiPlatform.h"
#include "board/HidapiResults.h"

namespace board {
namespace {

struct ErrorCase {
    int errorNumber;
    const wchar_t* message;
    HidStatus expected;
};

TEST(HidapiResultsTest, FailuresBecomeGoneNoAccessOrFailed) {
    const ErrorCase cases[] = {
        // errno   library text                                           status
        {EACCES, L"Failed to open a device with path '/dev/hidraw3': x", HidStatus::NoAccess},
        {ENODEV, L"ioctl (GFEATURE): x", HidStatus::Gone},
        {ENOENT, L"", HidStatus::Gone},
        {EIO, L"ioctl (GFEATURE): Input/output error", HidStatus::Failed},
        {0, L"Failed to open a device with path 'p': Permission denied", HidStatus::NoAccess},
        {0, L"ioctl (GFEATURE): No such device", HidStatus::Gone},
        {0, L"ioctl (GFEATURE): Input/output error", HidStatus::Failed},
        {0, L"", HidStatus::Failed},
        {EPIPE, L"No such device", HidStatus::Gone},  // an unknown errno: the text decides
    };
    for (const ErrorCase& c : cases) {
        EXPECT_EQ(StatusFromError(c.errorNumber, c.message), c.expected)
            << c.errorNumber << " " << testing::PrintToString(std::wstring(c.message));
    }
}

TEST(HidapiResultsTest, OneEntryPerPathInListOrder) {
    const std::vector<HidInterfaceInfo> listed{
        {"/dev/hidraw2", 0x04D8, 0xFE7A},
        {"/dev/hidraw0", 0x046D, 0xC077},
        {"/dev/hidraw2", 0x04D8, 0xFE7A},  // second top-level collection of the same device
        {"/dev/hidraw1", 0x04D8, 0xFE7A},
    };
    const auto unique = OnePerPath(listed);
    ASSERT_EQ(unique.size(), 3u);
    EXPECT_EQ(unique[0].path, "/dev/hidraw2");
    EXPECT_EQ(unique[1].path, "/dev/hidraw0");
    EXPECT_EQ(unique[2].path, "/dev/hidraw1");
}

#ifdef __linux__
// A hidraw node as the kernel describes it in sysfs.
struct HidrawNode {
    unsigned bus = 0;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

constexpr unsigned kBusUsb = 0x03;

// Every hidraw node of this machine by its /dev path, with the ids from its HID_ID line
// ("HID_ID=0003:000004D8:0000FE7A": bus, vendor, product); none without the hidraw driver.
std::map<std::string, HidrawNode> HidrawNodes() {
    std::map<std::string, HidrawNode> nodes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/hidraw", error)) {
        std::ifstream uevent(entry.path() / "device" / "uevent");
        HidrawNode node;
        for (std::string line; std::getline(uevent, line);) {
            unsigned vendor = 0, product = 0;
            if (std::sscanf(line.c_str(), "HID_ID=%x:%x:%x", &node.bus, &vendor, &product) == 3) {
                node.vendorId = static_cast<uint16_t>(vendor);
                node.productId = static_cast<uint16_t>(product);
            }
        }
        nodes["/dev/" + entry.path().filename().string()] = node;
    }
    return nodes;
}

// Holds on every machine: with no HID device, the list must be empty too.
TEST(HidapiPlatformTest, ListsEveryUsbHidrawNodeOnceAndNothingElse) {
    const std::map<std::string, HidrawNode> nodes = HidrawNodes();
    std::set<std::string> paths;
    for (const auto& info : MakeHidapiPlatform()->ListInterfaces()) {
        EXPECT_TRUE(paths.insert(info.path).second) << info.path << " listed twice";
        EXPECT_TRUE(nodes.contains(info.path)) << info.path << " is no hidraw node";
    }
    for (const auto& [path, node] : nodes) {
        if (node.bus == kBusUsb) {
            EXPECT_TRUE(paths.contains(path)) << path << " not listed";
        }
    }
}

TEST(HidapiPlatformTest, ListsTheIdsTheKernelGivesEachNode) {
    const std::vector<HidInterfaceInfo> listed = MakeHidapiPlatform()->ListInterfaces();
    if (listed.empty()) GTEST_SKIP() << "no HID device on this machine: no ids to compare";
    const std::map<std::string, HidrawNode> nodes = HidrawNodes();
    for (const HidInterfaceInfo& info : listed) {
        const auto node = nodes.find(info.path);
        ASSERT_NE(node, nodes.end()) << info.path;
        EXPECT_EQ(info.vendorId, node->second.vendorId) << info.path;
        EXPECT_EQ(info.productId, node->second.productId) << info.path;
    }
}
#endif

#ifdef _WIN32
// Windows' failures are not told apart: the board logic needs only "not accessible", which
// Windows does not have.
TEST(HidapiPlatformTest, OpeningAMissingPathFails) {
    HidStatus status = HidStatus::Ok;
    EXPECT_EQ(MakeHidapiPlatform()->Open(R"(\\?\hid#none)", status), nullptr);
    EXPECT_EQ(status, HidStatus::Failed);
}
#else
TEST(HidapiPlatformTest, OpeningAMissingPathReportsGone) {
    HidStatus status = HidStatus::Ok;
    EXPECT_EQ(MakeHidapiPlatform()->Open("/dev/hidraw-none", status), nullptr);
    EXPECT_EQ(status, HidStatus::Gone);
}
#endif

}  // namespace
}  // namespace board
