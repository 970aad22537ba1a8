// The words for a failure inside the program itself: an exception that escaped an event handler
// and a failed wx assertion. Plain functions of their inputs, so that tests can check them.
#pragma once

#include <wx/string.h>

#include <exception>

// " Internal error: " and the exception's what() text, or "unknown" for an exception that is
// not a std::exception, in the user's language.
wxString InternalErrorText(std::exception_ptr error);

// One line for the log: where a wx assertion failed, its condition and its message.
wxString AssertionText(const wxChar* file, int line, const wxChar* function,
                       const wxChar* condition, const wxChar* message);
