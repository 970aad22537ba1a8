#include "board/StatusTexts.h"

#include <cstdio>

namespace board {

std::string DevicesPresentText(int boards) {
    char text[64];
    std::snprintf(text, sizeof text, boards == 1 ? kOneDevicePresent : kDevicesPresent, boards);
    return text;
}

}  // namespace board
