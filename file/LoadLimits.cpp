/*
 * Scans the raw bytes in one pass and refuses input that would be costly to parse.
 */
#include "file/LoadLimits.h"

#include <algorithm>

namespace file {

namespace {

constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";

}  // namespace

bool WithinLoadLimits(std::string_view bytes) {
    if (bytes.size() > kLargestFile) return false;
    // This count includes any '<' inside CDATA, unlike the run check below.
    if (static_cast<size_t>(std::ranges::count(bytes, '<')) > kMostMarkup) return false;
    size_t runStart = 0;  // the byte after the '<' that began the current run
    bool inCdata = false;
    for (size_t at = 0; at < bytes.size(); ++at) {
        const std::string_view rest = bytes.substr(at);
        if (inCdata) {
            if (rest.starts_with(kCdataEnd)) {
                // Stops on the marker's last byte, as the loop's own ++at steps past it.
                at += kCdataEnd.size() - 1;
                inCdata = false;
            }
        } else if (bytes[at] == '<') {
            runStart = at + 1;
            if (rest.starts_with(kCdataStart)) {
                at += kCdataStart.size() - 1;
                inCdata = true;
            }
        }
        // With '<' at 0, runStart is 1: byte 1024 completes a run of 1024, still allowed, and byte
        // 1025 is refused.
        if (at + 1 - runStart > kLongestRun) return false;
    }
    return true;
}

}  // namespace file
