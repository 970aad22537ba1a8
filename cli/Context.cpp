/*
 * Writes a command's complaint to `err` and ends the line itself.
 */
#include "cli/Context.h"

namespace cli {

void Context::Complain(const std::string& text) const {
    err << "encoder-board-cli: " << text << '\n';
}

}  // namespace cli
