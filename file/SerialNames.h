// A board's serial number written where only plain characters are safe: a folder's name, an
// attribute of a backup. Any serial number, control characters and all, gets a name of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace file {

// The serial number's UTF-8 with ASCII letters, digits, '.', '_' and '-' as they are and every
// other byte as "%XX" (upper-case hex): "SIM-0001" stays, "A/B" is "A%2FB".
std::string PercentEncoded(const std::wstring& serial);

// The serial number PercentEncoded gave `encoded` for; nothing for a text it never gives.
std::optional<std::wstring> PercentDecoded(std::string_view encoded);

// A board's serial number as the name of its backup folder, one name per serial number:
// PercentEncoded, with the names a system would read otherwise ("", ".", "..", a trailing '.',
// a Windows device name) escaped too. A name longer than kLongestFolderName keeps its start and
// ends in '~' and a hash of the whole serial number, so that a backup's file name still fits.
std::string BackupFolderName(const std::wstring& serial);
inline constexpr size_t kLongestFolderName = 160;

}  // namespace file
