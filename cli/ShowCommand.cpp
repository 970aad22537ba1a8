// show: the key map sheet; it comes with the sheet library.
#include "cli/Commands.h"

namespace cli {

ExitCode ShowKeyMap(const Arguments&, const Context& context) {
    context.Complain("show is not available in this build");
    return ExitCode::Usage;
}

}  // namespace cli
