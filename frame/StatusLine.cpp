#include "frame/StatusLine.h"

#include <wx/statusbr.h>

#include "frame/platform/Toolkit.h"

namespace frame {

void StatusLine::Show(const wxString& text, bool failure) {
    failureShown_ = failure;
    if (failure) failureText_ = text;
    Put(text);
}

void StatusLine::ShowNotice(const wxString& text) {
    Put(text);
}

bool StatusLine::ShowFailureAgain() {
    if (!failureShown_) return false;
    Put(failureText_);
    return true;
}

wxString StatusLine::Text() const {
    return bar_->GetStatusText(0);
}

void StatusLine::Put(const wxString& text) {
    bar_->SetStatusText(text, 0);
    ExposeStatusText(bar_, text);
}

}  // namespace frame
