/*
 * Maps the failures of library calls to a HidStatus through one table, and thins out repeated
 * device listings; neither function keeps state.
 */
#include "board/HidapiResults.h"

#include <cerrno>
#include <string>
#include <unordered_set>
#include <utility>

namespace board {

namespace {

struct ErrorRow {
    int errorNumber;
    std::wstring_view text;  // strerror() wording in the C locale
    HidStatus status;
};

const ErrorRow kErrors[] = {
    // error number  text                             status
    {EACCES, L"Permission denied", HidStatus::NoAccess},
    {EPERM, L"Operation not permitted", HidStatus::NoAccess},
    {ENODEV, L"No such device", HidStatus::Gone},
    {ENOENT, L"No such file or directory", HidStatus::Gone},
    {ENXIO, L"No such device or address", HidStatus::Gone},
};

}  // namespace

HidStatus StatusFromError(int errorNumber, std::wstring_view message) {
    for (const ErrorRow& row : kErrors) {
        if (row.errorNumber == errorNumber) return row.status;
    }
    // The wording may stand anywhere in the message. "No such device" also matches the ENXIO
    // wording, which does no harm because both rows mean Gone.
    for (const ErrorRow& row : kErrors) {
        if (message.find(row.text) != std::wstring_view::npos) return row.status;
    }
    return HidStatus::Failed;
}

std::vector<HidInterfaceInfo> OnePerPath(std::vector<HidInterfaceInfo> interfaces) {
    std::unordered_set<std::string> seen;
    std::vector<HidInterfaceInfo> unique;
    for (HidInterfaceInfo& info : interfaces) {
        // insert() gives false in `second` for a path already seen, so the first entry wins. The
        // set takes its copy of the path before `info` is moved from.
        if (seen.insert(info.path).second) unique.push_back(std::move(info));
    }
    return unique;
}

}  // namespace board
