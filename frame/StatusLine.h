// The status bar's one line: the outcome a user must know about, and the notices that stand in
// front of it for a while. A failure stays until the user acts again or a board comes or goes;
// a notice in front of it (the waiting notice) gives way to it again. The poll's routine
// " Device OK" replaces an outcome only once that has stood long enough to be read.
#pragma once

#include <wx/string.h>

#include <chrono>
#include <optional>

class wxStatusBar;

namespace frame {

class StatusLine {
  public:
    explicit StatusLine(wxStatusBar* bar) : bar_(bar) {}

    // How long an outcome stands before the poll's routine text may replace it.
    std::chrono::milliseconds readingTime{5000};

    // Shows an outcome, and tells accessibility tools. The outcome of the user's own action
    // (`usersOwn`) stands its reading time.
    void Show(const wxString& text, bool failure = false, bool usersOwn = true);
    // Shows what the presence poll says each time it finds the board: unless the outcome shown
    // has not stood its reading time, which then shows (again, after a notice).
    void ShowRoutine(const wxString& text);
    // Says why the outcome came about, under it in the status bar's tooltip while it shows;
    // the next outcome has no reason until it is given one.
    void Explain(const wxString& reason);
    // Shows `text` in front of the outcome, which still counts as shown.
    void ShowNotice(const wxString& text);
    // The user acted, or a board came or went: a failure shown has had its say.
    void FailureHadItsSay() { failureShown_ = false; }
    // Shows the failure again after a notice; false when none is shown.
    bool ShowFailureAgain();
    wxString Text() const;
    // The status bar's tooltip: the whole text shown, and the reason under the outcome's.
    wxString ToolTip() const;

  private:
    void Put(const wxString& text);
    void PutToolTip(const wxString& text);

    wxStatusBar* bar_;
    bool failureShown_ = false;  // the last outcome is a failure that still has its say
    // The last outcome and when it was shown; nothing once a routine text replaced it.
    wxString outcome_;
    wxString reason_;  // why the outcome came about, when anyone said
    std::optional<std::chrono::steady_clock::time_point> outcomeShownAt_;
};

}  // namespace frame
