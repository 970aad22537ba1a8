/*
 * Turns a serial number into plain ASCII text and back, and into a folder name. PercentEncoded
 * works on the UTF-8 byte by byte, and PercentDecoded rebuilds those bytes before reading them as
 * UTF-8. BackupFolderName starts from the encoded text, escapes what a system would misread, and
 * shortens last, so a long name can't be decoded.
 */
#include "file/SerialNames.h"

#include <wx/string.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "model/StableHash.h"

namespace file {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Names that Windows takes for devices, whatever follows a dot.
constexpr std::array<std::string_view, 22> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// "%XX" for one byte.
std::string Escaped(char c) {
    // A plain char may be signed: a byte such as 0xC3 would then give a negative index. '/' is
    // 0x2F and gives "%2F".
    const auto byte = static_cast<unsigned char>(c);
    return {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

bool IsDeviceName(const std::string& name) {
    // Without a dot, find gives npos and the stem is the whole name; "con.txt" gives "CON".
    std::string stem = name.substr(0, name.find('.'));
    for (char& c : stem) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return std::find(kDeviceNames.begin(), kDeviceNames.end(), stem) != kDeviceNames.end();
}

// '%' must stay out of this set: written as "%25", it can't be taken for the start of an escape.
bool StandsAsItIs(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// Lower-case digits are refused, so "%2f" does not decode.
std::optional<int> HexValue(char c) {
    for (int value = 0; value < 16; ++value) {
        if (kHexDigits[value] == c) return value;
    }
    return std::nullopt;
}

}  // namespace

std::string PercentEncoded(const std::wstring& serial) {
    // wxString keeps an embedded NUL; its UTF-8 is the serial's bytes, NULs included.
    const wxString text(serial.data(), serial.size());
    const wxScopedCharBuffer utf8 = text.utf8_str();  // may point into `text`
    std::string encoded;
    for (size_t i = 0; i < utf8.length(); ++i) {
        const char c = utf8.data()[i];
        encoded += StandsAsItIs(c) ? std::string(1, c) : Escaped(c);
    }
    return encoded;
}

std::optional<std::wstring> PercentDecoded(std::string_view encoded) {
    std::string utf8;
    for (size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (StandsAsItIs(c)) {
            utf8 += c;
            continue;
        }
        // Two characters must follow the '%': in "%2" the index 0 + 2 reaches the size 2, and the
        // text is refused.
        if (c != '%' || i + 2 >= encoded.size()) return std::nullopt;
        const auto high = HexValue(encoded[i + 1]);
        const auto low = HexValue(encoded[i + 2]);
        if (!high || !low) return std::nullopt;
        utf8 += static_cast<char>(*high << 4 | *low);
        i += 2;
    }
    const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    if (text.empty() && !utf8.empty()) return std::nullopt;  // not UTF-8
    return text.ToStdWstring();
}

std::string BackupFolderName(const std::wstring& serial) {
    std::string name = PercentEncoded(serial);
    // PercentEncoded never gives these forms, so each stays one serial number's name.
    if (name.empty()) return "%";
    // One escaped dot is enough: ".." becomes ".%2E". An empty name has returned already, so
    // back() is valid.
    if (name.back() == '.') name = name.substr(0, name.size() - 1) + Escaped('.');
    // "CON" becomes "%43ON", which no longer matches a device.
    if (IsDeviceName(name)) name = Escaped(name[0]) + name.substr(1);
    if (name.size() <= kLongestFolderName) return name;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(model::StableHash(name)));
    // 160 - 1 - 16 leaves 143 characters of the name. An escape begun at the last of them shortens
    // this to 142, one begun just before it to 141.
    size_t kept = kLongestFolderName - 1 - 16;
    // Never half an escape.
    if (name[kept - 1] == '%') {
        kept -= 1;
    } else if (name[kept - 2] == '%') {
        kept -= 2;
    }
    // PercentEncoded escapes '~', so a shortened name never equals an unshortened one.
    return name.substr(0, kept) + '~' + hash;
}

}  // namespace file
