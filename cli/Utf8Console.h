// The program's texts are UTF-8, in every language. Where the console would show them in a code
// page of its own (Windows), it is made to take UTF-8 while a Utf8Console lives, and given its
// own back after. One file per system.
#pragma once

namespace cli {

class Utf8Console {
  public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

  private:
    unsigned before_ = 0;  // the console's own code page; 0: nothing to give back
};

}  // namespace cli
