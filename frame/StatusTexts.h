// The status bar texts of the window's own actions (the key layout toggle, undo and redo, the
// key map sheet), the window's own questions and the test and sheet pages' texts. Each status
// text begins with a blank, as the status bar shows them. The board's texts are in
// board/StatusTexts.h, the file's in file/FileStatus.h.
#pragma once

namespace frame {

inline constexpr char kFixedLayoutText[] = " Default key set for VOZAvavir is used";
inline constexpr char kOwnKeysText[] = " Customer keys are used";

// Followed by the name of the step, e.g. " Undone: key of channel 3, DOWN or OFF".
inline constexpr char kUndoneText[] = " Undone: ";
inline constexpr char kRedoneText[] = " Redone: ";

// The questions before quitting or loading drops changes that are neither saved nor written to a
// board, and their answers.
inline constexpr char kQuitQuestion[] =
    "The configuration has changes that are neither saved nor written to a board. Save them "
    "before quitting?";
inline constexpr char kLoadQuestion[] =
    "The configuration has changes that are neither saved nor written to a board. Save them "
    "before loading another file?";
inline constexpr char kSaveAnswer[] = "Save";
inline constexpr char kDiscardAnswer[] = "Discard";
inline constexpr char kStayAnswer[] = "Cancel";

// The test page's help line, and its notice while the board's own key set is in use.
inline constexpr char kTestHelpText[] =
    "Turn an encoder, press a button or flip a switch: the board types its keystroke and the list "
    "shows the channel and event that send it. Keys typed on this computer are listed too.";
inline constexpr char kTestFixedLayoutText[] =
    "The board's own key set is in use: keystrokes are listed without channels.";

// The question before "Put" writes a backup of one board to another, and the answer "No".
inline constexpr char kOtherBoardQuestion[] =
    "This configuration is a backup of board %s. Write it to board %s?";
// The same when the configuration shown was read from (or written to) another board.
inline constexpr char kFromOtherBoardQuestion[] =
    "This configuration comes from board %s. Write it to board %s?";
inline constexpr char kWriteAnswer[] = "Write";
inline constexpr char kDontWriteAnswer[] = "Cancel";
inline constexpr char kNotWrittenText[] = " Put cancelled: nothing written to the board";
// In place of " Configuration download complete" when the channel names could not be kept for
// the board written.
inline constexpr char kNamesNotKeptText[] =
    " Configuration download complete, but its channel names could not be kept";

// Boards plugged in or out while another is current, or plugged in while the window holds
// unsaved changes, which a read would replace; "%s": their serial numbers.
inline constexpr char kBoardsPluggedInText[] = " Board %s plugged in";
inline constexpr char kBoardPluggedNotReadText[] =
    " Board %s plugged in: not read, to keep the unsaved changes (\"Get\" reads it)";
inline constexpr char kBoardsUnpluggedText[] = " Board %s unplugged";

// The key map sheet: its page's help line and the outcomes of its commands.
inline constexpr char kSheetHelpText[] =
    "The key map: each channel in use with the keystroke of each input, as it prints (Ctrl+P).";
inline constexpr char kSheetExportedText[] = " Key map exported";
inline constexpr char kSheetExportFailedText[] = " Export failed";
inline constexpr char kSheetExportAbortedText[] = " Export aborted";
inline constexpr char kSheetPreviewFailedText[] = " Print preview failed";

// What was typed for a channel's name can be no name.
inline constexpr char kNameRefusedText[] =
    " Name refused: a channel's name is one line without control characters";

// The caption's mark while the configuration has such changes.
inline constexpr char kUnsavedMark[] = "*";

}  // namespace frame
