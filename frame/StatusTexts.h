// The status bar texts of the window's own actions (the key layout toggle, undo and redo, the
// key map sheet), the window's own questions and the test and sheet pages' texts. Each status
// text begins with a blank, as the status bar shows them. Each is marked for the catalogue here
// and looked up where it is shown. The board's texts are in board/StatusTexts.h, the file's in
// file/FileStatus.h.
#pragma once

#include <wx/translation.h>

namespace frame {

// TRANSLATORS: VOZAvavir is the name of the key set built into the board; keep it.
inline constexpr char kFixedLayoutText[] = wxTRANSLATE(" Default key set for VOZAvavir is used");
// TRANSLATORS: the keys the user set for each channel are used, not the board's built-in set.
inline constexpr char kOwnKeysText[] = wxTRANSLATE(" Customer keys are used");

// "%s": the name of the step, e.g. " Undone: key of channel 3, DOWN or OFF".
inline constexpr char kUndoneText[] = wxTRANSLATE(" Undone: %s");
inline constexpr char kRedoneText[] = wxTRANSLATE(" Redone: %s");

// The questions before quitting or loading drops changes that are neither saved nor written to a
// board, and their answers.
inline constexpr char kQuitQuestion[] = wxTRANSLATE(
    "The configuration has changes that are neither saved nor written to a board. "
    "Save them before quitting?");
inline constexpr char kLoadQuestion[] = wxTRANSLATE(
    "The configuration has changes that are neither saved nor written to a board. "
    "Save them before loading another file?");
// TRANSLATORS: answer to the question before quitting or loading: save the changes first.
inline constexpr char kSaveAnswer[] = wxTRANSLATE("Save");
// TRANSLATORS: answer to the question before quitting or loading: drop the changes.
inline constexpr char kDiscardAnswer[] = wxTRANSLATE("Discard");
// TRANSLATORS: answer to the question before quitting or loading: neither quit nor load.
inline constexpr char kStayAnswer[] = wxTRANSLATE("Cancel");

// The test page's help line, and its notice while the board's own key set is in use.
inline constexpr char kTestHelpText[] = wxTRANSLATE(
    "Turn an encoder, press a button or flip a switch: the board types its keystroke "
    "and the list shows the channel and event that send it. Keys typed on this "
    "computer are listed too.");
inline constexpr char kTestFixedLayoutText[] =
    wxTRANSLATE("The board's own key set is in use: keystrokes are listed without channels.");

// The question before "Put" writes a backup of one board to another, and the answer "No".
inline constexpr char kOtherBoardQuestion[] =
    // TRANSLATORS: the first %s is the board the backup was taken of, the second the board
    // plugged in now.
    wxTRANSLATE("This configuration is a backup of board %s. Write it to board %s?");
// The same when the configuration shown was read from (or written to) another board.
inline constexpr char kFromOtherBoardQuestion[] =
    // TRANSLATORS: the first %s is the board the configuration was read from, the second the
    // board plugged in now.
    wxTRANSLATE("This configuration comes from board %s. Write it to board %s?");
// TRANSLATORS: answer to the question before writing to another board: write it.
inline constexpr char kWriteAnswer[] = wxTRANSLATE("Write");
// TRANSLATORS: answer to the question before writing to another board: write nothing.
inline constexpr char kDontWriteAnswer[] = wxTRANSLATE("Cancel");
inline constexpr char kNotWrittenText[] =
    // TRANSLATORS: "Put" is the button that writes the configuration to the board.
    wxTRANSLATE(" Put cancelled: nothing written to the board");
// In place of " Configuration download complete" when the channel names could not be kept for
// the board written.
inline constexpr char kNamesNotKeptText[] =
    wxTRANSLATE(" Configuration download complete, but its channel names could not be kept");

// Boards plugged in or out while another is current, or plugged in while the window holds
// unsaved changes, which a read would replace; "%s": their serial numbers.
// TRANSLATORS: %s: the serial numbers of the boards, separated by commas.
inline constexpr char kBoardsPluggedInText[] = wxTRANSLATE(" Board %s plugged in");
inline constexpr char kBoardPluggedNotReadText[] =
    // TRANSLATORS: %s: the board's serial number; "Get" is the button that reads the
    // configuration from the board.
    wxTRANSLATE(" Board %s plugged in: not read, to keep the unsaved changes (\"Get\" reads it)");
// TRANSLATORS: %s: the serial numbers of the boards, separated by commas.
inline constexpr char kBoardsUnpluggedText[] = wxTRANSLATE(" Board %s unplugged");

// The key map sheet: its page's help line and the outcomes of its commands.
inline constexpr char kSheetHelpText[] = wxTRANSLATE(
    "The key map: each channel in use with the keystroke of each input, as it prints (Ctrl+P).");
inline constexpr char kSheetExportedText[] = wxTRANSLATE(" Key map exported");
inline constexpr char kSheetExportFailedText[] = wxTRANSLATE(" Export failed");
inline constexpr char kSheetExportAbortedText[] = wxTRANSLATE(" Export aborted");
inline constexpr char kSheetPreviewFailedText[] = wxTRANSLATE(" Print preview failed");

// What was typed for a channel's name can be no name.
inline constexpr char kNameRefusedText[] =
    wxTRANSLATE(" Name refused: a channel's name is one line without control characters");

// The caption's mark while the configuration has such changes: a sign, the same in every
// language.
inline constexpr char kUnsavedMark[] = "*";

}  // namespace frame
