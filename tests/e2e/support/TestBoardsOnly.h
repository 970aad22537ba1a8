// A HID platform that lists only the test's own virtual boards. Under Wine every board of the
// run is plugged in before the start, so a test that looks for "all boards" must not see the
// boards of the tests after it (nor, anywhere, a real board on the developer's desk).
#pragma once

#include <memory>

#include "board/HidPlatform.h"

namespace e2e {

std::unique_ptr<board::HidPlatform> TestBoardsOnly(std::unique_ptr<board::HidPlatform> platform);

}  // namespace e2e
