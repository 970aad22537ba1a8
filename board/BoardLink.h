// The board side of the window: discovery of the encoder boards, the choice of the current board,
// reading and writing the image, the presence poll and closing. Plain C++, no window, and never
// the window's image: a read hands back the image it read, whole, in the outcome. The window
// runs these on its board thread (BoardWorker), one call per handler:
//
//   first activation      FirstActivation()  then start the 500 ms timer if boardPresent,
//                                            else show "-.-.-.-" as the firmware version
//   "Enumerate"           Enumerate()
//   choice in Selection   SelectionSelected(entry)
//   "Get"                 Get()
//   "Put"                 Put(copy of the image)
//   timer tick            TimerTick()
//   close box / "Exit"    Close()
//
// and then, on its own thread, shows the returned BoardOutcome the same way every time:
//
//   if (outcome.entries)   replace the Selection entries with *outcome.entries
//   Selection->SetSelection(outcome.selected)        (-1 selects nothing)
//   enable "Get" and "Put" exactly when outcome.boardPresent
//   ApplyToImage(outcome, image); refresh the window when it changed the image
//   show StatusText(outcome) in the status bar unless it is empty (StatusTexts.h)
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/HidPlatform.h"
#include "model/ConfigImage.h"

namespace board {

// What a board operation came to. The status bar's texts are made from it in one place
// (StatusTexts.h); nothing decides anything by a text.
enum class BoardResult {
    Nothing,                // nothing to say (a board choice): the status bar keeps its text
    BoardsFound,            // discovery found `boardsFound` boards (and read none)
    NoBoard,                // no board is plugged in
    NoAccess,               // a board is plugged in but may not be opened
    Read,                   // the whole configuration arrived, in `image`
    ReadFailed,             // report `failedReport` did not arrive whole
    Written,                // all five reports were accepted; `written` holds what they carried
    WriteFailed,            // report `failedReport` was the first the board refused
    ReadBeforeWriteFailed,  // the read before a write failed at `failedReport` (0: serial)
    WriteRefused,           // BeforeWrite refused the write: nothing was written
    StillThere,             // the presence poll's request was answered
    InternalError,          // the operation threw; `error` says what
};

struct BoardOutcome {
    // Set when the board list was rebuilt: the serial number of each board, in the platform's
    // list order (empty text for a board whose serial number could not be read).
    std::optional<std::vector<std::wstring>> entries;
    int selected = -1;          // Selection entry of the current board; -1: none
    bool boardPresent = false;  // a current board exists; "Get" and "Put" are enabled
    // A read that arrived whole: it replaces the window's image. A read that failed in any
    // report leaves this empty, so the window never shows a mix of two configurations.
    std::optional<model::ConfigImage> image;
    bool timingDefaults = false;  // no board at the first activation: length 10, pause 5
    std::wstring serial;          // serial number of the board last probed; empty: none yet
    BoardResult result = BoardResult::Nothing;
    int boardsFound = 0;   // with BoardsFound
    int failedReport = 0;  // with ReadFailed and WriteFailed: 1 to 5
    // With Written: the image the board now holds.
    std::optional<model::ConfigImage> written;
    std::string error;  // with InternalError

    // The status bar's text for this outcome (StatusTexts.cpp); empty: keep what it shows.
    std::string Status() const;
};

// Applies what an outcome says about the image: the image read, or the timing defaults.
// True when a read arrived, so that every control must show the image again.
bool ApplyToImage(const BoardOutcome& outcome, model::ConfigImage& image);

// Asked on the board thread before a write replaces a board's configuration, with the board's
// serial number and the configuration it holds, read whole just now (a backup is made from it).
// False refuses the write.
using BeforeWrite =
    std::function<bool(const std::wstring& serial, const model::ConfigImage& current)>;

class BoardLink {
  public:
    explicit BoardLink(std::unique_ptr<HidPlatform> platform, BeforeWrite beforeWrite = {});
    ~BoardLink();
    BoardLink(const BoardLink&) = delete;
    BoardLink& operator=(const BoardLink&) = delete;

    // Window handlers.

    // Discovery; then the current board is read, or, with no board, the outcome asks for the
    // keystroke timing defaults.
    BoardOutcome FirstActivation();
    // Discovery, then a read of the current board when there is one.
    BoardOutcome Enumerate();
    // Makes the board of a Selection entry current if the device at that entry's path is still a
    // board that opens. Otherwise nothing changes and `selected` points back at the current
    // board. Never reads the board and shows no status.
    BoardOutcome SelectionSelected(int entry);
    // Reads the current board; " No devices present" and nothing else without one.
    BoardOutcome Get();
    // Writes the image to the current board: all five reports are always attempted, and
    // " Configuration download failed" is shown when any of them failed. With a BeforeWrite,
    // the board's configuration is read whole and handed to it first; a read that fails, or a
    // refusal, writes nothing.
    BoardOutcome Put(const model::ConfigImage& image);
    // While the current board answers, one serial number request and " Device OK". A board
    // counts as gone only when discovery no longer lists it or a second request fails too: then
    // discovery, and a read of the board found. One failed request changes nothing.
    BoardOutcome TimerTick();
    // Closes the current board (at exit). The destructor does the same.
    void Close();

    // Building blocks of the handlers above.

    // Closes the current board, lists the boards and keeps the last one open as the current
    // board. Touches no image: the read that follows brings a whole one or none.
    BoardOutcome HIDInit();
    // Reads reports 1 to 5 into `image`. 0 only when all five arrived whole: each answered with
    // its own report ID and 48 payload bytes. Otherwise the ID of the report that did not, and
    // `image` may hold part of a read and must be dropped.
    int ReadFeatureReports(model::ConfigImage& image);
    // Sends the image as reports 1 to 5 (byte 49 of each buffer is 0), all five even when one
    // fails. 0 when all five were accepted, otherwise the ID of the first refused.
    int WriteFeatureReports(const model::ConfigImage& image);

    // Board state. The operations above keep it consistent: MemberHit > 0 exactly when
    // MyDeviceHandle is open, and Members holds one device path per Selection entry.
    std::unique_ptr<HidDevice> MyDeviceHandle;  // the current board
    int MemberHit = 0;                          // boards found by the last discovery
    // Serial number of the board last probed, at most 31 characters. Kept when the board goes,
    // so that a save after an unplug still proposes it.
    std::wstring Serial;
    std::vector<std::string> Members;  // device path of each Selection entry

    // The board list's selection, "Get"/"Put" enabling and serial number as they stand, with no
    // status text.
    BoardOutcome Outcome() const;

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
    // The serial number of an open device, cut to fit the 32-character buffer; on failure
    // `serial` keeps what it held.
    static HidStatus ReadSerial(HidDevice& device, std::wstring& serial);

    std::unique_ptr<HidPlatform> platform_;
    BeforeWrite beforeWrite_;
    int currentEntry_ = -1;
};

}  // namespace board
