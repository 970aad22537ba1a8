// The simulated devices behave as the board logic's tests rely on.
#include <gtest/gtest.h>

#include <array>

#include "board/SimulatedHid.h"

namespace board {
namespace {

using Call = SimulatedHid::Call;

// Opens a device that is expected to open and hands the handle to the caller, whose scope decides
// when it closes. The status starts as Failed, so the check passes only if Open really sets it to
// Ok.
std::unique_ptr<HidDevice> OpenOk(SimulatedHid& sim, int device) {
    HidStatus status = HidStatus::Failed;
    auto handle = sim.Open(sim.PathOf(device), status);
    EXPECT_EQ(status, HidStatus::Ok);
    return handle;
}

// Requests one report and returns only the status. The report ID goes in the first byte of the
// buffer, and the remaining bytes start as zero.
HidStatus GetReport(HidDevice& device, uint8_t reportId) {
    std::array<uint8_t, kFeatureReportSize> buffer{reportId};
    size_t received = 0;
    return device.GetFeatureReport(buffer, received);
}

TEST(SimulatedHidTest, CountsOpenHandles) {
    SimulatedHid sim;
    const int board = sim.AddBoard(L"A");
    {
        // The same device may be opened twice, and each handle counts. Both are closed when this
        // inner block ends.
        auto first = OpenOk(sim, board);
        auto second = OpenOk(sim, board);
        EXPECT_EQ(sim.OpenHandles(), 2);
    }
    EXPECT_EQ(sim.OpenHandles(), 0);
}

TEST(SimulatedHidTest, ReplugGivesANewPathAtTheEndAndOldHandlesStayGone) {
    SimulatedHid sim;
    const int board = sim.AddBoard(L"A");
    // Added after the board, so the list starts as board, mouse. Replugging must turn it into
    // mouse, board.
    const int mouse = sim.AddDevice(0x046D, 0xC077);
    const std::string oldPath = sim.PathOf(board);
    auto handle = OpenOk(sim, board);

    sim.Unplug(board);
    EXPECT_EQ(sim.ListInterfaces().size(), 1u);
    sim.Replug(board);

    const auto listed = sim.ListInterfaces();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].path, sim.PathOf(mouse));
    EXPECT_EQ(listed[1].path, sim.PathOf(board));
    EXPECT_NE(sim.PathOf(board), oldPath);
    std::wstring serial;
    // The board is plugged in again, but a handle from before the unplug never comes back to life.
    // The link has to open the new path.
    EXPECT_EQ(handle->GetSerialNumber(serial), HidStatus::Gone);
    // Preset to Ok so that the Gone checked below must come from Open.
    HidStatus status = HidStatus::Ok;
    EXPECT_EQ(sim.Open(oldPath, status), nullptr);
    EXPECT_EQ(status, HidStatus::Gone);
}

TEST(SimulatedHidTest, FaultsHitOnlyTheirCallsAndWearOff) {
    SimulatedHid sim;
    const int board = sim.AddBoard(L"A");
    auto handle = OpenOk(sim, board);
    // Without times a fault hits once: the first request for report 3 fails and the next one
    // succeeds.
    sim.InjectFault({.call = Call::GetFeatureReport, .reportId = 3});
    // kAlways keeps this fault active until ClearFaults, and its status replaces the default
    // Failed.
    sim.InjectFault({.call = Call::GetFeatureReport,
                     .reportId = 5,
                     .status = HidStatus::Gone,
                     .times = SimulatedHid::kAlways});

    EXPECT_EQ(GetReport(*handle, 2), HidStatus::Ok);
    EXPECT_EQ(GetReport(*handle, 3), HidStatus::Failed);
    EXPECT_EQ(GetReport(*handle, 3), HidStatus::Ok);
    EXPECT_EQ(GetReport(*handle, 5), HidStatus::Gone);
    EXPECT_EQ(GetReport(*handle, 5), HidStatus::Gone);
    sim.ClearFaults();
    EXPECT_EQ(GetReport(*handle, 5), HidStatus::Ok);
}

TEST(SimulatedHidTest, ScheduledActionRunsRightBeforeTheNthCall) {
    SimulatedHid sim;
    const int board = sim.AddBoard(L"A");
    auto handle = OpenOk(sim, board);
    // The action runs before the call is answered, so the second request already finds the board
    // gone. The first is not affected.
    sim.Before(Call::GetFeatureReport, 2, [&] { sim.Unplug(board); });

    EXPECT_EQ(GetReport(*handle, 1), HidStatus::Ok);
    EXPECT_EQ(GetReport(*handle, 2), HidStatus::Gone);
    // The call that failed is counted too, so call counts in other tests are attempts, not
    // successes.
    EXPECT_EQ(sim.Calls(Call::GetFeatureReport), 2);
}

TEST(SimulatedHidTest, OnlyBoardsAnswerAndOnlyReportsOneToFive) {
    SimulatedHid sim;
    const int board = sim.AddBoard(L"A");
    // Shares the board's vendor ID but not its product ID, so it opens like a board yet answers no
    // report.
    const int other = sim.AddDevice(kBoardVendorId, 0x003F);
    auto boardHandle = OpenOk(sim, board);
    auto otherHandle = OpenOk(sim, other);

    EXPECT_EQ(GetReport(*boardHandle, 0), HidStatus::Failed);
    EXPECT_EQ(GetReport(*boardHandle, 6), HidStatus::Failed);
    EXPECT_EQ(GetReport(*otherHandle, 1), HidStatus::Failed);
    std::array<uint8_t, kFeatureReportSize> shortSet{1};
    // Ten bytes are too few for a whole report, so the write is refused although report ID 1 is
    // valid.
    EXPECT_EQ(boardHandle->SendFeatureReport(std::span(shortSet).first(10)), HidStatus::Failed);
}

TEST(SimulatedHidTest, RefusedDeviceIsListedButDoesNotOpen) {
    SimulatedHid sim;
    const int board = sim.AddBoard(L"A");
    sim.RefuseAccess(board);

    HidStatus status = HidStatus::Ok;
    // A refused device has to stay in the list, or the board logic could not tell it from an
    // absent one.
    EXPECT_EQ(sim.ListInterfaces().size(), 1u);
    EXPECT_EQ(sim.Open(sim.PathOf(board), status), nullptr);
    EXPECT_EQ(status, HidStatus::NoAccess);
    EXPECT_EQ(sim.OpenHandles(), 0);
}

TEST(SimulatedHidTest, HandlesMayOutliveThePlatform) {
    auto sim = std::make_unique<SimulatedHid>();
    auto handle = OpenOk(*sim, sim->AddBoard(L"A"));
    // The handle must keep the device's state alive by itself, since the object it came from is
    // destroyed here.
    sim.reset();
    std::wstring serial;
    EXPECT_EQ(handle->GetSerialNumber(serial), HidStatus::Ok);
    EXPECT_EQ(serial, L"A");
}

}  // namespace
}  // namespace board
