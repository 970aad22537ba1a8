/*
 * Puts texts into field 0 of the status bar and keeps the last outcome apart from what stands
 * there, so that ShowRoutine or ShowFailureAgain can bring it back after a notice. Every text goes
 * through Put, which handles tooltip and text together. Explain belongs after Show, which clears
 * the reason.
 */
#include "frame/StatusLine.h"

#include <wx/statusbr.h>

#include "frame/platform/Toolkit.h"

namespace frame {

void StatusLine::Show(const wxString& text, bool failure, bool usersOwn) {
    failureShown_ = failure;
    outcome_ = text;
    reason_.clear();
    outcomeShownAt_.reset();
    if (usersOwn) outcomeShownAt_ = std::chrono::steady_clock::now();
    Put(text);
}

void StatusLine::ShowRoutine(const wxString& text) {
    // With the default 5000 ms, a poll 3 s after Show puts the outcome back; one after 5 s
    // replaces it.
    if (outcomeShownAt_ && std::chrono::steady_clock::now() - *outcomeShownAt_ < readingTime) {
        Put(outcome_);
        return;
    }
    outcomeShownAt_.reset();
    Put(text);
}

void StatusLine::Explain(const wxString& reason) {
    reason_ = reason;
    PutToolTip(Text());
}

void StatusLine::ShowNotice(const wxString& text) {
    Put(text);
}

bool StatusLine::ShowFailureAgain() {
    if (!failureShown_) return false;
    Put(outcome_);  // a failure shown is the last outcome
    return true;
}

wxString StatusLine::Text() const {
    return bar_->GetStatusText(0);
}

wxString StatusLine::ToolTip() const {
    return bar_->GetToolTipText();
}

void StatusLine::Put(const wxString& text) {
    // Comes before the early return: an equal text may still carry the previous outcome's reason
    // in its tooltip.
    PutToolTip(text);
    // The poll says the same every half second: screen readers hear of a change only.
    if (Text() == text) return;
    bar_->SetStatusText(text, 0);
    ExposeStatusText(bar_, text);
}

void StatusLine::PutToolTip(const wxString& text) {
    const wxString tip = text == outcome_ && !reason_.empty() ? text + "\n" + reason_ : text;
    if (bar_->GetToolTipText() != tip) bar_->SetToolTip(tip);
}

}  // namespace frame
