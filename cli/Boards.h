// The boards plugged in, found through the same board logic the window uses (BoardLink), and
// the one board a command works on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/translation.h>

#include "board/BoardLink.h"
#include "cli/Context.h"
#include "cli/ExitCode.h"

namespace cli {

class Boards {
  public:
    Boards(const Context& context, bool demo, board::BeforeWrite beforeWrite = {});

    // Discovery. Done when at least one board opened; otherwise says why on `err`.
    ExitCode Find();
    // Discovery without a word, for the commands that wait for boards.
    board::BoardOutcome List();
    size_t Count() const { return link_.BoardPaths().size(); }
    // The UTF-8 serial number and the device path of a board found.
    std::string Serial(size_t board) const;
    // Its serial number as the board gave it.
    const std::wstring& WideSerial(size_t board) const { return serials_[board]; }
    const std::string& Path(size_t board) const { return link_.BoardPaths()[board]; }

    // The board with serial number `serial`, or, without one, the only board plugged in. When
    // there is none, or several and no serial number says which, says so on `err`.
    std::optional<size_t> PickOne(const std::optional<std::string>& serial, ExitCode& failure);

    // Makes a board found current, so that the link's Read and Write reach it. False when it
    // is gone.
    bool Choose(size_t board);
    board::BoardLink& Link() { return link_; }

  private:
    std::string SerialList() const;

    const Context& context_;
    board::BoardLink link_;
    std::vector<std::wstring> serials_;
};

// "A, B, C": serial numbers or paths in a message.
std::string Joined(const std::vector<std::string>& items);

// What is said of a board that is there but may not be opened; looked up where it is said.
inline constexpr char kNoAccessText[] = wxTRANSLATE(
    // TRANSLATORS: "udev" is the name of the Linux device manager; README is a file's name.
    "a board is plugged in but may not be opened: install the udev rule (see the README)");

// The one line that tells what a board operation's failure was, naming the report.
std::string BoardFailureText(const board::BoardOutcome& outcome);
// How a board operation's failure ends the program: Busy when another program held the board.
ExitCode BoardFailureExit(const board::BoardOutcome& outcome);

}  // namespace cli
