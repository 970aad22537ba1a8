/*
 * Scans sysfs for the hidraw entry whose uevent file carries the wanted HID_PHYS line.
 */
#include "tools/virtual-board/HidrawNode.h"

#include <filesystem>
#include <fstream>

namespace virtual_board {

std::string FindHidrawNode(const std::string& phys, const std::string& sysfsRoot) {
    namespace fs = std::filesystem;
    // With an error code, a missing directory ends the search with an empty result instead of
    // throwing.
    std::error_code error;
    const std::string wanted = "HID_PHYS=" + phys;
    for (const auto& entry : fs::directory_iterator(sysfsRoot + "/class/hidraw", error)) {
        std::ifstream uevent(entry.path() / "device" / "uevent");
        for (std::string line; std::getline(uevent, line);) {
            // Whole lines are compared, so a phys ending in 12 doesn't match one ending in 123.
            if (line != wanted) continue;
            const fs::path node = fs::path("/dev") / entry.path().filename();
            // The sysfs entry can appear before its /dev node; empty tells the caller to look
            // again.
            return fs::exists(node, error) ? node.string() : std::string();
        }
    }
    return {};
}

}  // namespace virtual_board
