// The sheet page: the key map of the document as it prints, with "Print…" and "Export…". The
// page follows the document while it is shown, and owns the printing.
#pragma once

#include <wx/panel.h>

#include <memory>
#include <string>

#include "frame/Document.h"

class wxButton;
class wxHtmlEasyPrinting;
class wxHtmlWindow;

namespace frame {

class SheetPage : public wxPanel {
  public:
    // Made on `notebook`, whose page it becomes in the caller's hands.
    SheetPage(wxWindow* notebook, const wxColour& background, const Document& document);
    ~SheetPage() override;

    // The document changed: the sheet is shown anew while the page is shown, otherwise when it
    // is shown next (PageShown).
    void DocumentChanged();
    void PageShown();
    // Opens the print preview of the sheet, from which the system's print dialog prints (or
    // saves a PDF). False when no preview could be made.
    bool Print();

    wxHtmlWindow* View() const { return view_; }
    wxButton* PrintButton() const { return printButton_; }
    wxButton* ExportButton() const { return exportButton_; }

  private:
    void ShowSheet();

    const Document& document_;
    bool stale_ = true;  // the view shows an older sheet than the document's
    wxHtmlWindow* view_ = nullptr;
    wxButton* printButton_ = nullptr;
    wxButton* exportButton_ = nullptr;
    std::unique_ptr<wxHtmlEasyPrinting> printer_;
};

}  // namespace frame
