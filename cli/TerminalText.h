// What the program prints for people goes to a terminal, where a control character in a serial
// number, a path or a name would be a command to the terminal, not text: such characters are
// printed escaped ("\x1b", "\u009b"). Line breaks and tabs stay what they are.
#pragma once

#include <ostream>
#include <streambuf>

namespace cli {

// A stream that passes everything written to it on to `target`, control characters escaped.
class TerminalStream : public std::ostream {
  public:
    explicit TerminalStream(std::ostream& target);

  private:
    class Escaping : public std::streambuf {
      public:
        explicit Escaping(std::ostream& target) : target_(target) {}

      protected:
        int_type overflow(int_type c) override;
        int sync() override;

      private:
        std::ostream& target_;
        bool afterC2_ = false;  // the lead byte of U+0080 to U+00BF came last
    };
    Escaping buffer_;
};

}  // namespace cli
