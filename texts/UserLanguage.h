// The user's language, chosen once as a program starts.
#pragma once

#include <wx/string.h>

#include <initializer_list>

namespace texts {

// The catalogues' name: encoder-board-tool.mo in LANG/LC_MESSAGES/ under the folders below.
inline constexpr char kCatalogue[] = "encoder-board-tool";

// Looks up every text from now on in the catalogues of the language the system gives (LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG on Linux, the user's display language on Windows): the program's
// own and the toolkit's. They are looked for in locale/ beside the program (Windows), in
// ../share/locale from it (an installed or built program) and where the toolkit's own are. A
// language without a catalogue, and a catalogue that is missing or broken, leave the texts
// English; nothing is said and the program goes on.
void UseUserLanguage();

// Looks for catalogues in these folders too, each relative to the running program's folder.
void LookForCataloguesIn(std::initializer_list<const char*> relativeToProgram);

// The language whose catalogue is in use ("de", "fr_CA"), or empty while the texts are English.
wxString LanguageInUse();

}  // namespace texts
