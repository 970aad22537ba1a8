#include "file/LoadLimits.h"

namespace file {

bool WithinLoadLimits(std::string_view bytes) {
    if (bytes.size() > kLargestFile) return false;
    size_t markup = 0;
    size_t run = 0;
    for (const char byte : bytes) {
        if (byte == '<') {
            ++markup;
            run = 0;
        } else if (++run > kLongestRun) {
            return false;
        }
    }
    return markup <= kMostMarkup;
}

}  // namespace file
