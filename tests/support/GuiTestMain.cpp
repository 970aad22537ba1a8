// The main of the GUI test programs: GoogleTest inside a plain wx application.
#include <wx/app.h>

#include "tests/support/WxSession.h"

int main(int argc, char** argv) {
    return testsupport::RunTestsInWxApp(argc, argv, new wxApp());
}
