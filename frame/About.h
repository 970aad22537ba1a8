// Help at hand (F1): the program's About box in the toolkit's own form, with its name, version,
// licence, where the backups are kept and where the manual is.
#pragma once

#include <wx/aboutdlg.h>

namespace frame {

wxAboutDialogInfo AboutInfo();

}  // namespace frame
