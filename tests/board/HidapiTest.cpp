// The hidapi layer: how failures are classified, one entry per path, and the calls that can be
// made without any device.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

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

TEST(HidapiPlatformTest, ListsEachPathOnce) {
    const auto interfaces = MakeHidapiPlatform()->ListInterfaces();
    std::set<std::string> paths;
    for (const auto& info : interfaces) EXPECT_TRUE(paths.insert(info.path).second) << info.path;
}

TEST(HidapiPlatformTest, OpeningAMissingPathReportsGone) {
    HidStatus status = HidStatus::Ok;
    EXPECT_EQ(MakeHidapiPlatform()->Open("/dev/hidraw-none", status), nullptr);
    EXPECT_EQ(status, HidStatus::Gone);
}

}  // namespace
}  // namespace board
