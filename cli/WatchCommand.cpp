// watch: one line for each board plugged in or out, in the user's language, or with --json for
// scripts, until a signal or --count lines. Boards already plugged in when it starts are not told
// of: `list` shows them.
#include <map>
#include <vector>

#include "board/AccessGrace.h"
#include "cli/Boards.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/PlugWaiter.h"
#include "texts/Translate.h"

namespace cli {
namespace {

// The boards plugged in now: device path and serial number.
using Plugged = std::map<std::string, std::string>;

Plugged Listed(Boards& boards) {
    Plugged plugged;
    for (size_t board = 0; board < boards.Count(); ++board) {
        plugged.emplace(boards.Path(board), boards.Serial(board));
    }
    return plugged;
}

// A board plugged in or out: the word a script reads in the JSON, the same in every language,
// and the line a person reads, looked up where it is printed.
struct EventKind {
    const char* json;
    const char* line;
};
constexpr EventKind kPlugged{
    "plugged",
    // TRANSLATORS: a board was plugged in: its serial number and its device path.
    wxTRANSLATE("plugged %s %s")};
constexpr EventKind kUnplugged{
    "unplugged",
    // TRANSLATORS: a board was unplugged: its serial number and its device path.
    wxTRANSLATE("unplugged %s %s")};

struct Event {
    const EventKind& kind;
    std::string serial;
    std::string path;
};

void PrintEvent(const Event& event, const Arguments& arguments, std::ostream& out) {
    if (arguments.json) {
        out << "{\"event\": " << JsonString(event.kind.json)
            << ", \"serial\": " << JsonString(event.serial)
            << ", \"path\": " << JsonString(event.path) << "}\n";
    } else {
        out << texts::Format(event.kind.line, event.serial.c_str(), event.path.c_str()) << '\n';
    }
    out.flush();  // a script reads each line as it comes
}

}  // namespace

ExitCode WatchBoards(const Arguments& arguments, const Context& context) {
    Boards boards(context, arguments.demo);
    PlugWaiter waiter(boards.Link());
    boards.List();
    Plugged before = Listed(boards);
    size_t told = 0;
    board::AccessGrace grace;
    std::optional<std::chrono::milliseconds> soon;
    while (waiter.Wait(context, soon)) {
        const bool refused = boards.List().refusedAccess;
        const Plugged now = Listed(boards);
        std::vector<Event> events;
        for (const auto& [path, serial] : before) {
            if (!now.contains(path)) events.push_back({kUnplugged, serial, path});
        }
        for (const auto& [path, serial] : now) {
            if (!before.contains(path)) events.push_back({kPlugged, serial, path});
        }
        for (const Event& event : events) {
            if (arguments.count && told == *arguments.count) break;
            PrintEvent(event, arguments, context.out);
            ++told;
        }
        before = now;
        if (!context.out) return ExitCode::FileError;  // said by the output check
        if (arguments.count && told >= *arguments.count) return ExitCode::Done;
        const board::AccessGrace::Next next = grace.After(refused);
        if (next.refusedForGood) context.Complain(texts::Tr(kNoAccessText));
        soon = next.soon;
    }
    return ExitCode::Done;  // a signal is how a watch ends
}

}  // namespace cli
