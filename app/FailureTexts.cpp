/*
 * Turns a failure into one line of text and leaves showing it to the caller.
 */
#include "app/FailureTexts.h"

#include "board/StatusTexts.h"

namespace {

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
    wxString detail = "unknown";
    try {
        // rethrow_exception must not be given a null pointer; without an exception the text stays
        // "unknown".
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        detail = FromWhat(exception.what());
    } catch (...) {
    }
    return board::kInternalError + detail;
}

wxString AssertionText(const wxChar* file, int line, const wxChar* function,
                       const wxChar* condition, const wxChar* message) {
    wxString text =
        wxString::Format("assertion \"%s\" failed in %s() at %s:%d", OrNothing(condition),
                         OrNothing(function), OrNothing(file), line);
    // The separator appears only with a message, so neither null nor "" leaves a trailing colon.
    if (message && *message) text << ": " << message;
    return text;
}
