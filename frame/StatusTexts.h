// The status bar texts of the window's own actions (the key layout toggle, undo and redo) and
// the window's own questions. Each status text begins with a blank, as the status bar shows them.
// The board's texts are in board/StatusTexts.h, the file's in file/FileStatus.h.
#pragma once

namespace frame {

inline constexpr char kFixedLayoutText[] = " Default key set for VOZAvavir is used";
inline constexpr char kOwnKeysText[] = " Customer keys are used";

// Followed by the name of the step, e.g. " Undone: key of channel 3, DOWN or OFF".
inline constexpr char kUndoneText[] = " Undone: ";
inline constexpr char kRedoneText[] = " Redone: ";

// The question before quitting with changes that are neither saved nor written to a board.
inline constexpr char kQuitQuestion[] =
    "The configuration has changes that are neither saved nor written to a board. Quit anyway?";
inline constexpr char kQuitAnswer[] = "Quit";
inline constexpr char kStayAnswer[] = "Cancel";

// The caption's mark while the configuration has such changes.
inline constexpr char kUnsavedMark[] = "*";

}  // namespace frame
