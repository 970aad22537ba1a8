/*
 * Installs the process-wide wxWidgets translations object that the lookups in Translate.cpp go
 * through. The search folders are registered first, because AddStdCatalog and AddCatalog look
 * through them at the moment they are called.
 */
#include "texts/UserLanguage.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

namespace texts {

void LookForCataloguesIn(std::initializer_list<const char*> relativeToProgram) {
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    for (const char* relative : relativeToProgram) {
        wxFileName folder = wxFileName::DirName(program.GetPath() + "/" + relative);
        folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(folder.GetPath());
    }
}

void UseUserLanguage() {
    LookForCataloguesIn({"locale", "../share/locale"});
    auto* translations = new wxTranslations;
    // Set takes ownership, so nothing here deletes the object; the pointer stays good for the two
    // calls below.
    wxTranslations::Set(translations);
    // A broken catalogue would otherwise be reported in a message box before the window opens.
    const wxLogNull quiet;
    translations->AddStdCatalog();
    translations->AddCatalog(kCatalogue);
}

wxString LanguageInUse() {
    wxTranslations* translations = wxTranslations::Get();
    // Without this check, English texts would be reported as a translation.
    if (!translations || !translations->IsLoaded(kCatalogue)) return {};
    return translations->GetBestTranslation(kCatalogue);
}

}  // namespace texts
