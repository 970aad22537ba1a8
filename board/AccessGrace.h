// A board plugged in may refuse to be opened for a moment, while udev gives its node the user's
// rights: it is tried again every kAccessRetry for a grace (kAccessGrace) before the program says
// so. The window and the commands that wait for boards keep one each.
#pragma once

#include <chrono>
#include <optional>

namespace board {

inline constexpr std::chrono::milliseconds kAccessGrace{2000};
inline constexpr std::chrono::milliseconds kAccessRetry{250};

class AccessGrace {
  public:
    struct Next {
        std::optional<std::chrono::milliseconds> soon;  // when to look again, notice or not
        bool refusedForGood = false;                    // the grace is over: say so
    };
    // After each discovery, with whether a board refused access in it.
    Next After(bool refused, std::chrono::milliseconds grace = kAccessGrace);

  private:
    std::optional<std::chrono::steady_clock::time_point> since_;
};

}  // namespace board
