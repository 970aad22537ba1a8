#include "cli/OutputCheck.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <system_error>

#include "texts/Translate.h"

namespace cli {

// Hands every write on to the stream's own buffer and keeps the error number of the first that
// failed, read at once, before anything else can change it.
class OutputWatch::NotingBuffer : public std::streambuf {
  public:
    explicit NotingBuffer(std::streambuf& target) : target_(target) {}
    bool Failed() const { return failed_; }
    int FirstError() const { return firstError_; }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        errno = 0;
        const bool put = !traits_type::eq_int_type(target_.sputc(traits_type::to_char_type(c)),
                                                   traits_type::eof());
        return Noted(put) ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        errno = 0;
        const std::streamsize put = target_.sputn(text, count);
        Noted(put == count);
        return put;
    }
    int sync() override {
        errno = 0;
        return Noted(target_.pubsync() == 0) ? 0 : -1;
    }

  private:
    bool Noted(bool written) {
        if (!written && !failed_) {
            failed_ = true;
            firstError_ = errno;
        }
        return written;
    }

    std::streambuf& target_;
    bool failed_ = false;
    int firstError_ = 0;
};

OutputWatch::OutputWatch(std::ostream& out) : out_(out), own_(out.rdbuf()) {
    if (!own_) return;  // nothing to watch: the stream is bad and Failure says so
    noting_ = std::make_unique<NotingBuffer>(*own_);
    const std::ios_base::iostate state = out_.rdstate();
    out_.rdbuf(noting_.get());  // which clears the state
    out_.setstate(state);
}

OutputWatch::~OutputWatch() {
    if (!noting_) return;
    const std::ios_base::iostate state = out_.rdstate();
    out_.rdbuf(own_);
    out_.setstate(state);
}

std::optional<std::string> OutputWatch::Failure() {
    out_.flush();
    if (noting_ && noting_->Failed()) return OutputFailureText(noting_->FirstError());
    if (out_.bad()) return OutputFailureText(0);
    return std::nullopt;
}

std::string OutputFailureText(int errorNumber) {
    if (errorNumber == 0) return texts::Tr("can't write the output");
    const std::string reason = std::generic_category().message(errorNumber);
    // TRANSLATORS: %s is the system's reason ("No space left on device").
    return texts::Format("can't write the output: %s", reason.c_str());
}

int CloseStandardOutput() {
    std::cout.flush();
    std::cout.rdbuf(nullptr);
    std::wcout.rdbuf(nullptr);
    errno = 0;
    if (std::fclose(stdout) == 0) return 0;
    return errno != 0 ? errno : EIO;
}

}  // namespace cli
