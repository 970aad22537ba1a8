// Two simulated boards with sample configurations, so the program can be tried without hardware.
#pragma once

#include <memory>

#include "board/HidPlatform.h"
#include "model/ConfigImage.h"

namespace board {

// The sample configuration of demo board 0 ("SIM-0001") or 1 ("SIM-0002").
model::ConfigImage DemoImage(int board);

// A platform with the two demo boards plugged in, "SIM-0001" listed first.
std::unique_ptr<HidPlatform> MakeDemoPlatform();

// For tests of the programs themselves: when this names a file, the first report a demo board
// is sent waits until a byte, or the end, can be read from it (a named pipe holds it there).
inline constexpr const char* kWriteGateVariable = "ENCODERBOARD_DEMO_WRITE_GATE";

}  // namespace board
