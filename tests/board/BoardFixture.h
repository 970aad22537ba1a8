// A BoardLink on simulated devices, with the handle check every scenario ends with.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "board/BoardLink.h"
#include "board/SimulatedHid.h"
#include "model/ConfigImage.h"

namespace board::test {

inline constexpr uint16_t kMouseVendor = 0x046D, kMouseProduct = 0xC077;
inline constexpr uint16_t kKeyboardVendor = 0x045E, kKeyboardProduct = 0x0750;
inline constexpr uint16_t kOtherProduct = 0x003F;  // same vendor as the board

inline std::wstring SerialOf(int n) {
    return L"BOARD-" + std::to_wstring(n);
}

class BoardTest : public ::testing::Test {
  protected:
    BoardTest() : BoardTest(std::make_unique<SimulatedHid>()) {}

    void TearDown() override {
        // Only the current board's handle may stay open, and none after closing.
        EXPECT_EQ(sim.OpenHandles(), link.HasCurrent() ? 1 : 0);
        EXPECT_EQ(!link.BoardPaths().empty(), link.HasCurrent());
        link.Close();
        EXPECT_EQ(sim.OpenHandles(), 0);
    }

    // Boards BOARD-0 .. BOARD-(count-1) holding model::PatternImage(10 * n + 1).
    void AddBoards(int count) {
        for (int n = 0; n < count; ++n) {
            boards.push_back(
                sim.AddBoard(SerialOf(n), model::PatternImage(static_cast<uint8_t>(10 * n + 1))));
        }
    }

    // The window's side of an outcome: what it does to the window's image.
    BoardOutcome Applied(BoardOutcome outcome) {
        ApplyToImage(outcome, image);
        return outcome;
    }

    void AddOtherDevices() {
        sim.AddDevice(kMouseVendor, kMouseProduct);
        sim.AddDevice(kKeyboardVendor, kKeyboardProduct);
        sim.AddDevice(kBoardVendorId, kOtherProduct);
    }

    SimulatedHid& sim;
    BoardLink link;
    std::vector<int> boards;
    model::ConfigImage image = model::PatternImage(200);

  private:
    explicit BoardTest(std::unique_ptr<SimulatedHid> platform)
        : sim(*platform), link(std::move(platform)) {}
};

}  // namespace board::test
