#include "app/FailureTexts.h"

#include "board/StatusTexts.h"
#include "board/StatusTexts.h"
#include "texts/Translate.h"

namespace {

// For the log, which developers read: in English whatever the user's language.
constexpr char kAssertionFormat[] = "assertion \"%s\" failed in %s() at %s:%d";

// what() is UTF-8 from our code and from the standard library; anything else still shows.
wxString FromWhat(const char* what) {
    const wxString text = wxString::FromUTF8(what);
    // FromUTF8 returns an empty string for bytes that are not valid UTF-8; those are then taken
    // one character per byte.
    return text.empty() ? wxString::From8BitData(what) : text;
}

wxString OrNothing(const wxChar* text) {
    return text ? wxString(text) : wxString();
}

}  // namespace

wxString InternalErrorText(std::exception_ptr error) {
    // TRANSLATORS: what the program says of a failure inside itself that is not a standard
    // exception, in place of its description.
    wxString detail = _("unknown");
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        detail = FromWhat(exception.what());
    } catch (...) {
    }
    // TRANSLATORS: %s: the description of the failure inside the program, as the library that
    // failed gave it (in English).
    return texts::FormatWx(board::kInternalErrorText, detail);
}

wxString AssertionText(const wxChar* file, int line, const wxChar* function,
                       const wxChar* condition, const wxChar* message) {
    wxString text = wxString::Format(kAssertionFormat, OrNothing(condition), OrNothing(function),
                                     OrNothing(file), line);
    if (message && *message) text << ": " << message;
    return text;
}
