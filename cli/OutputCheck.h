// Output that could not be written is a failure, never a quiet success: a full disk, a device
// that refuses, a file system that reports its error only when the file is closed. The reason
// the system gave for the first write that failed is kept for the one line that says so.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace cli {

// While it lives, what is written to `out` passes through it on to out's own buffer.
class OutputWatch {
  public:
    explicit OutputWatch(std::ostream& out);
    // Gives `out` its own buffer back, bad if a write failed.
    ~OutputWatch();
    OutputWatch(const OutputWatch&) = delete;
    OutputWatch& operator=(const OutputWatch&) = delete;

    // Flushes `out`: nothing when everything reached it, otherwise the line that says why not.
    std::optional<std::string> Failure();

  private:
    class NotingBuffer;
    std::ostream& out_;
    std::streambuf* own_;
    std::unique_ptr<NotingBuffer> noting_;
};

// "can't write the output" and the system's text for `errorNumber` (none for 0).
std::string OutputFailureText(int errorNumber);

// Closes the process's standard output; 0, or the error number the close failed with. The
// streams on it let go of it first, so that nothing flushes into a closed file at exit.
int CloseStandardOutput();

}  // namespace cli
