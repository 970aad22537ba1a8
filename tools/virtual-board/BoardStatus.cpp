/*
 * Turns a BoardStatus into lines of text and back, and moves that text to and from a file.
 * FormatStatus and ParseStatus mirror each other: the image and the last SETs travel as hex, the
 * counters as decimal numbers, so a key or format changed in one has to change in the other.
 * Parsing starts from a default BoardStatus and overwrites fields line by line, in whatever order
 * the lines come.
 */
#include "tools/virtual-board/BoardStatus.h"

#include <charconv>
#include <fstream>
#include <span>
#include <sstream>
#include <vector>

#include "file/FileNames.h"
#include "file/SafeFileWrite.h"

namespace virtual_board {
namespace {

std::string Hex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

// Two digits make one byte, so an odd length is refused at once. Empty text gives an empty vector,
// not a failure.
std::optional<std::vector<uint8_t>> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* first = text.data() + 2 * i;
        auto [end, error] = std::from_chars(first, first + 2, bytes[i], 16);
        // The end check catches a pair that is only half a number: "1g" parses as 1 without an
        // error but stops after one character.
        if (error != std::errc() || end != first + 2) return std::nullopt;
    }
    return bytes;
}

std::string Counts(const std::array<unsigned, kReportCount>& counts) {
    std::string text;
    for (unsigned count : counts) text.append(" ").append(std::to_string(count));
    return text;
}

// Reading with >> skips the blanks that Counts puts before each number. Fewer numbers than
// kReportCount fail.
bool ParseCounts(std::string_view text, std::array<unsigned, kReportCount>& counts) {
    std::istringstream in{std::string(text)};
    for (unsigned& count : counts) {
        if (!(in >> count)) return false;
    }
    return true;
}

// A view of the image's own memory, not a copy: it is good only while the image lives. ParseStatus
// copies the same raw bytes back.
std::span<const uint8_t> Bytes(const model::ConfigImage& image) {
    return {reinterpret_cast<const uint8_t*>(&image), sizeof image};
}

}  // namespace

std::string FormatStatus(const BoardStatus& status) {
    std::string text;
    text += std::string("state ") + (status.plugged ? "plugged" : "unplugged") + "\n";
    text += "node " + (status.node.empty() ? std::string("-") : status.node) + "\n";
    text += "plugs " + std::to_string(status.plugs) + "\n";
    text += "gets" + Counts(status.log.getCount) + "\n";
    text += "sets" + Counts(status.log.setCount) + "\n";
    text += "image " + Hex(Bytes(status.image)) + "\n";
    for (int i = 0; i < kReportCount; ++i) {
        // A report that was never SET gets no line. The array counts from 0 and the key from
        // kFirstReportId, so index 2 is written as "last-set-3".
        if (status.log.setCount[i] == 0) continue;
        text += "last-set-" + std::to_string(i + kFirstReportId) + " " +
                Hex(status.log.lastSet[i]) + "\n";
    }
    text += "serial " + status.serial + "\n";
    return text;
}

std::optional<BoardStatus> ParseStatus(std::string_view text) {
    BoardStatus status;
    bool haveState = false, haveImage = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // a file cut short
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        // Only the first blank divides the line, so a serial number with blanks in it comes back
        // whole.
        const size_t blank = line.find(' ');
        if (blank == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, blank);
        const std::string_view value = line.substr(blank + 1);

        if (key == "state") {
            status.plugged = value == "plugged";
            // Any other word leaves haveState false, and the text is refused at the end.
            haveState = status.plugged || value == "unplugged";
        } else if (key == "node") {
            status.node = value == "-" ? "" : std::string(value);
        } else if (key == "plugs") {
            auto [ptr, error] =
                std::from_chars(value.data(), value.data() + value.size(), status.plugs);
            if (error != std::errc()) return std::nullopt;
        } else if (key == "gets" || key == "sets") {
            auto& counts = key == "gets" ? status.log.getCount : status.log.setCount;
            if (!ParseCounts(value, counts)) return std::nullopt;
        } else if (key == "image") {
            auto bytes = FromHex(value);
            // The size must match exactly, since the bytes are copied straight over the image
            // object below.
            if (!bytes || bytes->size() != sizeof status.image) return std::nullopt;
            std::copy(bytes->begin(), bytes->end(), reinterpret_cast<uint8_t*>(&status.image));
            haveImage = true;
        } else if (key.starts_with("last-set-")) {
            int id = 0;
            const std::string_view number = key.substr(9);
            auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), id);
            auto bytes = FromHex(value);
            // The range check has to come before the subtraction below, which makes the ID an
            // array index.
            if (error != std::errc() || id < kFirstReportId || id > kLastReportId || !bytes) {
                return std::nullopt;
            }
            status.log.lastSet[id - kFirstReportId] = *bytes;
        } else if (key == "serial") {
            status.serial = value;
        }
    }
    // Only these two lines are required. Other missing lines leave their defaults, and unknown
    // keys are skipped.
    if (!haveState || !haveImage) return std::nullopt;
    return status;
}

bool WriteStatusFile(const std::string& path, const BoardStatus& status) {
    return file::ReplaceFileContents(file::PathFromUtf8(path), FormatStatus(status)).saved;
}

std::optional<BoardStatus> ReadStatusFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file leaves the text empty, which ParseStatus refuses because it has no state line.
    text << in.rdbuf();
    return ParseStatus(text.str());
}

}  // namespace virtual_board
