#include "cli/Context.h"

namespace cli {

void Context::Complain(const std::string& text) const {
    err << "encoder-board-cli: " << text << '\n';
}

void Context::ComplainStopped(const std::string& done) const {
    Complain("stopped by a signal; " + done);
}

}  // namespace cli
