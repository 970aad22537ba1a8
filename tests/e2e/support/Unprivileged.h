// Running a piece of a test as an ordinary user, to see what a user without rights on the
// board's hidraw node gets.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace e2e {

// Runs `work` in a child process that has given up root for the user and group nobody (65534)
// and returns the text that `work` returned; nullopt when the child could not drop root or
// did not finish.
std::optional<std::string> RunAsNobody(const std::function<std::string()>& work);

}  // namespace e2e
