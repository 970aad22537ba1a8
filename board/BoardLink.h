// The board side of the window: discovery of the encoder boards, the choice of the current board,
// reading and writing the image, the presence poll and closing. Plain C++, no window: each
// operation works on the image it is given and returns what the window has to show.
//
// The window owns one BoardLink and calls, one call per handler:
//
//   first activation      FirstActivation(image)  then start the 500 ms timer if boardPresent,
//                                                 else show "-.-.-.-" as the firmware version
//   "Enumerate"           Enumerate(image)
//   choice in Selection   SelectionSelected(entry)
//   "Get"                 Get(image)
//   "Put"                 Put(image)
//   timer tick            TimerTick(image)
//   close box / "Exit"    Close()
//
// and then shows the returned BoardOutcome the same way every time:
//
//   if (outcome.entries)   replace the Selection entries with *outcome.entries
//   Selection->SetSelection(outcome.selected)        (-1 selects nothing)
//   enable "Get" and "Put" exactly when outcome.boardPresent
//   if (outcome.imageRead) UpdateButtons()
//   if (!outcome.status.empty()) show outcome.status in the status bar
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/HidPlatform.h"
#include "model/ConfigImage.h"

namespace board {

struct BoardOutcome {
    // Set when the board list was rebuilt: the serial number of each board, in the platform's
    // list order (empty text for a board whose serial number could not be read).
    std::optional<std::vector<std::wstring>> entries;
    int selected = -1;          // Selection entry of the current board; -1: none
    bool boardPresent = false;  // a current board exists; "Get" and "Put" are enabled
    bool imageRead = false;     // the board was read into the image: refresh the whole window
    std::string status;         // status bar text; empty: keep what the status bar shows
};

class BoardLink {
  public:
    explicit BoardLink(std::unique_ptr<HidPlatform> platform);
    ~BoardLink();
    BoardLink(const BoardLink&) = delete;
    BoardLink& operator=(const BoardLink&) = delete;

    // Window handlers.

    // Discovery; then the current board is read, or, with no board, the image gets the keystroke
    // timing defaults (length 10, pause 5).
    BoardOutcome FirstActivation(model::ConfigImage& image);
    // Discovery, then a read of the current board when there is one.
    BoardOutcome Enumerate(model::ConfigImage& image);
    // Makes the board of a Selection entry current if the device at that entry's path is still a
    // board that opens. Otherwise nothing changes and `selected` points back at the current
    // board. Never reads the board and shows no status.
    BoardOutcome SelectionSelected(int entry);
    // Reads the current board into the image; " No devices present" and nothing else without one.
    BoardOutcome Get(model::ConfigImage& image);
    // Writes the image to the current board: all five reports are always attempted, and
    // " Configuration download failed" is shown when any of them failed.
    BoardOutcome Put(const model::ConfigImage& image);
    // While the current board answers, one serial number request and " Device OK". Otherwise
    // discovery, and a read of the board found.
    BoardOutcome TimerTick(model::ConfigImage& image);
    // Closes the current board (at exit). The destructor does the same.
    void Close();

    // Building blocks of the handlers above.

    // Closes the current board, lists the boards and keeps the last one open as the current
    // board. The image is changed only when a board was found: its 48 configuration bytes are
    // cleared and the keystroke length set to 5, ready for the read that follows.
    BoardOutcome HIDInit(model::ConfigImage& image);
    // Reads reports 1 to 5 into the image. A report that fails, or answers fewer than 48 payload
    // bytes, leaves its range of the image as it was. True when all five arrived.
    bool ReadFeatureReports(model::ConfigImage& image);
    // Sends the image as reports 1 to 5 (byte 49 of each buffer is 0). True when all five were
    // accepted.
    bool WriteFeatureReports(const model::ConfigImage& image);

    // Board state. The operations above keep it consistent: MemberHit > 0 exactly when
    // MyDeviceHandle is open, and Members holds one device path per Selection entry.
    std::unique_ptr<HidDevice> MyDeviceHandle;  // the current board
    int MemberHit = 0;                          // boards found by the last discovery
    std::wstring Serial;                        // serial number last read, at most 31 characters
    std::vector<std::string> Members;           // device path of each Selection entry

  private:
    BoardOutcome Outcome() const;
    void ReadInto(BoardOutcome& outcome, model::ConfigImage& image);
    // The serial number of an open device, cut to fit the 32-character buffer; empty on failure.
    static HidStatus ReadSerial(HidDevice& device, std::wstring& serial);

    std::unique_ptr<HidPlatform> platform_;
    int currentEntry_ = -1;
};

}  // namespace board
