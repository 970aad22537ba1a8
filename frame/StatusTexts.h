// The status bar texts of the window's own actions (the key layout toggle). Each begins with a
// blank, as the status bar shows them. The board's texts are in board/StatusTexts.h, the file's
// in file/FileStatus.h.
#pragma once

namespace frame {

inline constexpr char kFixedLayoutText[] = " Default key set for VOZAvavir is used";
inline constexpr char kOwnKeysText[] = " Customer keys are used";

}  // namespace frame
