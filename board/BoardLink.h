// The board layer: discovery of the encoder boards, the choice of the current board, reading
// and writing the image, the presence check and closing. Plain C++, no window, and never the
// caller's image: a read hands back the image it read, whole, in the outcome. Every operation
// returns a BoardOutcome that tells the whole state a caller shows, the same way every time:
//
//   outcome.entries        the board list, when the operation rebuilt it
//   outcome.selected       the entry of the current board in the board list (-1: none)
//   outcome.boardPresent   a current board exists, so that reads and writes can reach it
//   ApplyToImage(outcome, image)   what the outcome does to the caller's image
//   outcome.Status()       what there is to say about it (StatusTexts.h), empty: nothing new
//
// The window runs these on its board thread (BoardSession, BoardWorker); the command line calls
// them directly.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/HidPlatform.h"
#include "board/ReportMap.h"
#include "model/ConfigImage.h"

namespace board {

// What a board operation came to. The status texts are made from it in one place
// (StatusTexts.h); nothing decides anything by a text.
enum class BoardResult {
    Nothing,      // nothing to say (a board choice): what was said before stands
    BoardsFound,  // discovery found `boardsFound` boards (and read none)
    NoBoard,      // no board is plugged in
    NoAccess,     // a board is plugged in but may not be opened
    Read,         // the whole configuration arrived, in `image`
    ReadFailed,   // report `failedReport` did not arrive whole
    Written,      // all five reports were accepted and read back as written; `written` holds them
    WriteFailed,  // report `failedReport` was the first the board refused
    // All five reports were accepted, but the board read back holds another configuration, or
    // report `failedReport` of the read back did not arrive whole.
    NotVerified,
    ReadBeforeWriteFailed,    // the read before a write failed at `failedReport` (0: serial)
    WriteRefused,             // BeforeWrite refused the write: nothing was written
    BoardBusy,                // another program held the board: nothing was read
    BoardBusyNothingWritten,  // another program held the board: nothing was written
    StillThere,               // the presence check's request was answered
    InternalError,            // the operation threw; `error` says what
};

struct BoardOutcome {
    // Set when the board list was rebuilt: the serial number of each board, in the platform's
    // list order (empty text for a board whose serial number could not be read).
    std::optional<std::vector<std::wstring>> entries;
    // With `entries`: each board's device path, which tells apart boards of one serial number.
    std::vector<std::string> entryPaths;
    // With a Refresh: the boards listed now and not before, and those listed before and not now.
    std::vector<std::wstring> pluggedIn;
    std::vector<std::wstring> unplugged;
    // With `entries`: a board was there but refused to be opened.
    bool refusedAccess = false;
    int selected = -1;          // the entry of the current board in the board list; -1: none
    bool boardPresent = false;  // a current board exists: reads and writes can reach it
    // A read that arrived whole: it replaces the caller's image. A read that failed in any
    // report leaves this empty, so that no image ever becomes a mix of two configurations.
    std::optional<model::ConfigImage> image;
    bool timingDefaults = false;  // no board at the start: keystroke length 10, pause 5
    std::wstring serial;          // serial number of the board last probed; empty: none yet
    BoardResult result = BoardResult::Nothing;
    int boardsFound = 0;     // with BoardsFound
    int failedReport = 0;    // with ReadFailed and WriteFailed: 1 to 5
    int reportsWritten = 0;  // with WriteFailed: how many of the five the board accepted
    // With Written: the image the board now holds.
    std::optional<model::ConfigImage> written;
    std::string error;  // with InternalError
    // With a write after a BeforeWrite: where what the board held before is kept (UTF-8).
    std::string backup;

    // The status text for this outcome (StatusTexts.cpp); empty: nothing new to say.
    std::string Status() const;
};

// Applies what an outcome says about the image: the image read, or the timing defaults.
// True when a read arrived, so that everything showing the image must show it again.
bool ApplyToImage(const BoardOutcome& outcome, model::ConfigImage& image);

// The longest one request to a board can take: the system's timeout (on Linux the kernel's 5 s
// for a USB control transfer), which a board that stops answering runs into.
inline constexpr std::chrono::milliseconds kRequestTimeout{5000};
// The most requests a write makes, the longest operation: the serial number request and the
// read before the backup, each asked again once, the five reports and the read back.
inline constexpr int kMostRequestsOfAWrite = 2 + 4 * static_cast<int>(kReportMap.size());
// How long an operation waits for a board that another program holds before it says so: longer
// than that program's whole write and read-back takes.
inline constexpr std::chrono::milliseconds kBoardHeldWait{3000};
// How long the longest operation takes: the wait for another program's hold, and a board that
// answers each request at its timeout.
inline constexpr std::chrono::milliseconds kLongestOperation =
    kBoardHeldWait + kMostRequestsOfAWrite * kRequestTimeout;

// Asked on the board thread before a write replaces a board's configuration, with the board's
// serial number and the configuration it holds, read whole just now (a backup is made from it).
// Answers where that configuration is kept (UTF-8, for the messages), or nothing to refuse the
// write.
using BeforeWrite = std::function<std::optional<std::string>(const std::wstring& serial,
                                                             const model::ConfigImage& current)>;


// Which board that becomes current on a Refresh is read: any, or only the one with serial number
// `boardBack` (the board last current, plugged back in).
struct PluggedRead {
    bool anyBoard = false;
    std::wstring boardBack;
};

class BoardLink {
  public:
    explicit BoardLink(std::unique_ptr<HidPlatform> platform, BeforeWrite beforeWrite = {});
    ~BoardLink();
    BoardLink(const BoardLink&) = delete;
    BoardLink& operator=(const BoardLink&) = delete;

    // Operations.

    // Discovery; then the current board is read, or, with no board, the outcome asks for the
    // keystroke timing defaults.
    BoardOutcome Start();
    // Discovery, then a read of the current board when there is one.
    BoardOutcome Discover();
    // Makes the board at `entry` of the board list current if the device at that entry's path is
    // still a board that opens. Otherwise nothing changes and `selected` points back at the
    // current board. Never reads the board and has nothing to say.
    BoardOutcome Choose(int entry);
    // Reads the current board; without one, NoBoard and nothing else.
    BoardOutcome Read();
    // Writes the image to the current board: all five reports are always attempted, and the
    // outcome is WriteFailed when any of them failed. With a BeforeWrite, the board's
    // configuration is read whole and handed to it first; a read that fails, or a refusal,
    // writes nothing.
    BoardOutcome Write(const model::ConfigImage& image);
    // After devices were plugged in or out: every board listed again, the current board kept
    // current while it is listed. Without a current board the last one found becomes current,
    // and is read with `read` (PluggedRead). A current board that is gone is treated as
    // CheckPresence treats it.
    BoardOutcome Refresh(const PluggedRead& read = {});
    // While the current board answers, one serial number request and StillThere. A board counts
    // as gone only when discovery no longer lists it or a second request fails too: then
    // discovery, and a read of the board found. One failed request changes nothing.
    BoardOutcome CheckPresence();
    // Closes the current board and forgets the board list. The destructor does the same.
    void Close();
    // The system's notices of devices plugged in or out (HidPlatform::Watch); `changed` runs on
    // a thread of the system's.
    std::unique_ptr<HidWatch> Watch(std::function<void()> changed) {
        return platform_->Watch(std::move(changed));
    }

    // Building blocks of the operations above.

    // Closes the current board, lists the boards and keeps the last one open as the current
    // board. Touches no image: the read that follows brings a whole one or none.
    BoardOutcome ListBoards();
    // Reads reports 1 to 5 into `image`. 0 only when all five arrived whole: each answered with
    // its own report ID and 48 payload bytes. Otherwise the ID of the report that did not, and
    // `image` may hold part of a read and must be dropped.
    int ReadReports(model::ConfigImage& image);
    // Sends the image as reports 1 to 5 (byte 49 of each buffer is 0), all five even when one
    // fails. 0 when all five were accepted, otherwise the ID of the first refused; `accepted`
    // says how many the board took.
    int WriteReports(const model::ConfigImage& image, int& accepted);

    // State as it stands.

    // The board list: the device path of each board the last discovery opened, in the
    // platform's list order. Empty after Close.
    const std::vector<std::string>& BoardPaths() const { return paths_; }
    // A current board exists, open: exactly when the board list is not empty.
    bool HasCurrent() const { return current_ != nullptr; }
    // Serial number of the board last probed, at most kSerialChars - 1 characters. Kept when the
    // board goes, so that a save after an unplug still proposes it.
    const std::wstring& Serial() const { return serial_; }
    // The entry of the current board, whether one exists and the serial number, with nothing
    // to say.
    BoardOutcome Outcome() const;
    // How long an operation waits for a board that another program holds (kBoardHeldWait).
    void SetHeldWait(std::chrono::milliseconds wait) { heldWait_ = wait; }

  private:
    void ReadInto(BoardOutcome& outcome);
    // The read and the check before a write; false, with the outcome's result set, stops it.
    bool MayWrite(BoardOutcome& outcome);
    // The current board answers a serial number request.
    bool Answers();
    // Discovery still lists the current board's device.
    bool StillListed();
    // Discovery lists a board at `path`.
    bool ListsBoardAt(const std::string& path);
    // The serial number of an open device, cut to fit kSerialChars; on failure `serial` keeps
    // what it held.
    static HidStatus ReadSerial(HidDevice& device, std::wstring& serial);
    // Lists the boards; the board open at `keep`, when listed there, stays open and current.
    BoardOutcome List(const std::string& keep);
    // Holds the current board against other programs for one whole operation.
    std::unique_ptr<HidLock> HoldCurrent();

    std::unique_ptr<HidPlatform> platform_;
    BeforeWrite beforeWrite_;
    std::unique_ptr<HidDevice> current_;  // the current board
    std::vector<std::string> paths_;      // BoardPaths()
    int currentEntry_ = -1;
    std::wstring serial_;
    std::vector<std::wstring> entries_;  // the serial number of each board listed
    std::chrono::milliseconds heldWait_ = kBoardHeldWait;
};

}  // namespace board
