// The status bar's one line: the outcome a user must know about, and the notices that stand in
// front of it for a while. A failure stays until the user acts again or a board comes or goes;
// a notice in front of it (the waiting notice) gives way to it again.
#pragma once

#include <wx/string.h>

class wxStatusBar;

namespace frame {

class StatusLine {
  public:
    explicit StatusLine(wxStatusBar* bar) : bar_(bar) {}

    // Shows an outcome, and tells accessibility tools.
    void Show(const wxString& text, bool failure = false);
    // Shows `text` in front of the outcome, which still counts as shown.
    void ShowNotice(const wxString& text);
    // The user acted, or a board came or went: a failure shown has had its say.
    void FailureHadItsSay() { failureShown_ = false; }
    // Shows the failure again after a notice; false when none is shown.
    bool ShowFailureAgain();
    wxString Text() const;

  private:
    void Put(const wxString& text);

    wxStatusBar* bar_;
    bool failureShown_ = false;
    wxString failureText_;
};

}  // namespace frame
