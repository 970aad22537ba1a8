/*
 * Turns the command line into an Options value, or into an error text for the caller to show.
 * ParseOptions lets getopt_long split the arguments; each long option comes back as an OptionId,
 * and Apply checks its value and stores it. The first error ends the scan and no Options are
 * returned. Rules that involve two options are checked after the scan, when all values are known.
 * The scan runs on getopt's global variables, so two calls must not overlap.
 */
#include "tools/virtual-board/Options.h"

#include <getopt.h>

#include <charconv>
#include <functional>

namespace virtual_board {
namespace {

// Reads the whole text as one number from low to high, both included. Callers name the type
// explicitly, so plain int limits convert to it.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text, int base, Number low, Number high) {
    std::string_view digits = text;
    // std::from_chars does not take a "0x" prefix even in base 16: it would read the 0 and stop at
    // the x. With the prefix removed, "0x04D8" and "04D8" give the same number, and "0x" alone is
    // left empty and refused.
    if (base == 16 && (digits.starts_with("0x") || digits.starts_with("0X"))) {
        digits.remove_prefix(2);
    }
    Number value{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // Comparing end with the end of the text refuses trailing characters: "12ms" parses as 12 but
    // stops at the m. A number too large for the type sets error, and one that fits the type but
    // not the limits fails the last two tests.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Blanks and bytes from 0x80 up pass, so UTF-8 text is allowed, and so is an empty serial. The
// limit counts bytes, not characters.
bool ValidSerial(const std::string& serial) {
    if (serial.size() > kMaxSerialBytes) return false;
    for (unsigned char c : serial) {
        if (c < 0x20 || c == 0x7F) return false;  // one line in the status file
    }
    return true;
}

// Values start above the range of a char, so none can be mistaken for the 'h', '?' or ':' that
// getopt_long may also return.
enum OptionId {
    kSerial = 256,
    kVendorId,
    kProductId,
    kLoad,
    kPattern,
    kSave,
    kStatusFile,
    kReportBytes,
    kFailGet,
    kFailSet,
    kNoAnswer,
    kStartUnplugged,
    kUnplugAfter,
    kPlugInAfter,
    kReplyDelay,
    kKeepOwnBytes,
    kVerbose,
    kHelp,
};

// With a null flag pointer, getopt_long returns the last field of the row, which is the id that
// Apply switches on. The row of zeros ends the table and must stay last. A new option needs an
// OptionId, a row here, a case in Apply and a line in HelpText.
const option kLongOptions[] = {
    {"serial", required_argument, nullptr, kSerial},
    {"vendor-id", required_argument, nullptr, kVendorId},
    {"product-id", required_argument, nullptr, kProductId},
    {"load", required_argument, nullptr, kLoad},
    {"pattern", required_argument, nullptr, kPattern},
    {"save", required_argument, nullptr, kSave},
    {"status-file", required_argument, nullptr, kStatusFile},
    {"report-bytes", required_argument, nullptr, kReportBytes},
    {"fail-get", required_argument, nullptr, kFailGet},
    {"fail-set", required_argument, nullptr, kFailSet},
    {"no-answer", required_argument, nullptr, kNoAnswer},
    {"start-unplugged", no_argument, nullptr, kStartUnplugged},
    {"unplug-after", required_argument, nullptr, kUnplugAfter},
    {"plug-in-after", required_argument, nullptr, kPlugInAfter},
    {"reply-delay", required_argument, nullptr, kReplyDelay},
    {"keep-own-bytes", no_argument, nullptr, kKeepOwnBytes},
    {"verbose", no_argument, nullptr, kVerbose},
    {"help", no_argument, nullptr, kHelp},
    {nullptr, 0, nullptr, 0},
};

// Applies one option with its argument; returns an error text, empty when fine.
std::string Apply(int id, const std::string& value, Options& options) {
    // Only ever sets a flag, so repeated options add up: "--fail-get 1 --fail-get 3" marks indexes
    // 0 and 2.
    auto report = [&](std::array<bool, kReportCount>& set) -> std::string {
        auto number = ParseNumber<int>(value, 10, kFirstReportId, kLastReportId);
        if (!number) return "a report number is 1 to 5, not '" + value + "'";
        set[*number - kFirstReportId] = true;
        return {};
    };
    // The limit is 24 hours in milliseconds. A delay of 0 still fills the optional, which is
    // different from leaving the option out.
    auto delay = [&](std::optional<std::chrono::milliseconds>& target) -> std::string {
        auto ms = ParseNumber<long>(value, 10, 0, 86'400'000);
        if (!ms) return "a delay is a number of milliseconds, not '" + value + "'";
        target = std::chrono::milliseconds(*ms);
        return {};
    };
    // The limit of 0xFFFF is checked on the wider type, so the cast below loses nothing.
    auto id16 = [&](uint16_t& target) -> std::string {
        auto number = ParseNumber<uint32_t>(value, 16, 0, 0xFFFF);
        if (!number) return "an ID is a hexadecimal number up to FFFF, not '" + value + "'";
        target = static_cast<uint16_t>(*number);
        return {};
    };

    switch (id) {
        case kSerial:
            if (!ValidSerial(value)) {
                return "a serial number is at most 63 bytes of printable text";
            }
            options.serial = value;
            return {};
        case kVendorId:
            return id16(options.vendorId);
        case kProductId:
            return id16(options.productId);
        case kLoad:
            options.loadPath = value;
            return {};
        case kPattern: {
            auto seed = ParseNumber<unsigned>(value, 10, 0, 255);
            if (!seed) return "a pattern number is 0 to 255, not '" + value + "'";
            // Pattern 0 is a valid choice; the optional keeps it apart from no pattern at all.
            options.pattern = *seed;
            return {};
        }
        case kSave:
            options.savePath = value;
            return {};
        case kStatusFile:
            options.statusPath = value;
            return {};
        case kReportBytes: {
            auto bytes =
                ParseNumber<unsigned>(value, 10, kImageBytesPerReport, kImageBytesPerReport + 1);
            if (!bytes) return "a report carries 48 or 49 data bytes, not '" + value + "'";
            options.reportDataBytes = static_cast<uint8_t>(*bytes);
            return {};
        }
        case kFailGet:
            return report(options.faults.failGet);
        case kFailSet:
            return report(options.faults.failSet);
        case kNoAnswer:
            return report(options.faults.noAnswer);
        case kStartUnplugged:
            options.startUnplugged = true;
            return {};
        case kUnplugAfter:
            return delay(options.unplugAfter);
        case kPlugInAfter:
            return delay(options.plugInAfter);
        // Has a lower limit of its own than the delays above, and fills a plain duration where no
        // delay is simply 0.
        case kReplyDelay: {
            auto ms = ParseNumber<long>(value, 10, 0, kMaxReplyDelayMs);
            if (!ms)
                return "a reply delay is 0 to " + std::to_string(kMaxReplyDelayMs) +
                       " milliseconds, not '" + value + "'";
            options.replyDelay = std::chrono::milliseconds(*ms);
            return {};
        }
        case kKeepOwnBytes:
            options.faults.keepOwnBytes = true;
            return {};
        case kVerbose:
            options.verbose = true;
            return {};
        case kHelp:
            // Does not end the scan: a bad option after --help is still reported as an error.
            options.help = true;
            return {};
    }
    return "unknown option";
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    // getopt_long takes pointers to writable characters, so it gets a copy. The pointers lead into
    // these strings, which must therefore stay unchanged in number and outlive the scan. The first
    // element counts as the program's name and is not parsed.
    std::vector<std::string> storage = args;
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    argv.push_back(nullptr);

    Options options;
    optind = 0;  // start a fresh scan (glibc), so the parser can run more than once
    opterr = 0;  // errors are reported by the caller
    for (;;) {
        const int id =
            getopt_long(static_cast<int>(storage.size()), argv.data(), "+h", kLongOptions, nullptr);
        if (id == -1) break;
        if (id == 'h') {
            options.help = true;
            continue;
        }
        if (id == '?' || id == ':') {
            const std::string bad = argv[optind - 1];
            return {std::nullopt, "unknown option or missing value: " + bad};
        }
        // optarg is null for an option without an argument, and a std::string must not be built
        // from null.
        const std::string error = Apply(id, optarg ? optarg : "", options);
        if (!error.empty()) return {std::nullopt, error};
    }
    if (optind < static_cast<int>(storage.size())) {
        return {std::nullopt, std::string("unexpected argument: ") + argv[optind]};
    }
    // Checked here rather than in Apply, so the order of the two options does not matter.
    if (options.pattern && !options.loadPath.empty()) {
        return {std::nullopt, "--load and --pattern cannot be combined"};
    }
    return {options, {}};
}

// The text is fixed, with nothing filled in. Limits such as 63 bytes and 60000 ms are written out
// by hand and have to follow kMaxSerialBytes and kMaxReplyDelayMs when those change.
std::string HelpText() {
    return R"(Usage: encoder-virtual-board [OPTION]...
Plugs a virtual encoder board into this computer through /dev/uhid (needs access to
/dev/uhid, usually root). Started through sudo, it gives up root for the user who ran sudo
as soon as /dev/uhid is open: its files are read and written with that user's rights.
The board answers HID feature reports 1 to 5 from a 240-byte configuration image and has no
keyboard input. It stays plugged in until it is stopped.

Board:
  --serial TEXT         serial number (default VB-0001, at most 63 bytes)
  --vendor-id HEX       USB vendor ID (default 04D8)
  --product-id HEX      USB product ID (default FE7A; another value makes a device that
                        is not a board)
  --load FILE           start from this XML configuration file
  --pattern N           start from test pattern N (0-255): byte i is (N + 7 i) mod 256
                        (without --load or --pattern the image is all zeros)
  --save FILE           write the image as an XML configuration file after every write
                        and on exit
  --report-bytes N      data bytes that the descriptor declares after each report ID:
                        49 (default: the 48 image bytes and a spare one) or 48; GET
                        answers that many, a SET must carry at least that many (bytes
                        after them are ignored)

Faults (N is a report number 1-5; each option with N may be given several times):
  --fail-get N          answer GET of report N with an I/O error
  --fail-set N          answer SET of report N with an I/O error
  --no-answer N         never answer GET or SET of report N (the kernel gives up after 5 s)
  --reply-delay MS      answer every GET and SET only MS milliseconds (0-60000) after it
                        came, one request at a time, as a slow board does (default 0)
  --keep-own-bytes      keep bytes 45-47 (the firmware version) on a SET, as a board may

Plugging:
  --start-unplugged     do not plug in at start
  --unplug-after MS     unplug MS milliseconds after each plug-in
  --plug-in-after MS    plug in MS milliseconds after the start (with --start-unplugged)
                        and after each unplug
  SIGUSR1 unplugs now, SIGUSR2 plugs in now; SIGTERM, SIGINT, SIGHUP or SIGPIPE
  unplugs, writes the --save file and exits.

Watching:
  --status-file FILE    keep FILE up to date with the plug state, the hidraw node, the
                        request counts, the image and the raw bytes of the last SET of
                        each report
  --verbose             print every request on standard output
  -h, --help            show this help

Standard output gets one line when the board is plugged in ("plugged in as /dev/hidrawN")
and one when it is unplugged.
)";
}

}  // namespace virtual_board
