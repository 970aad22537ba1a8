// The sheet page: the key map of the document as it prints, with "Print…" and "Export…". The
// page follows the document while it is shown, and owns the printing.
#pragma once

#include <wx/panel.h>

#include <functional>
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
    // What it shows is made when it is first shown (Build), at `layoutScale` of the design's
    // positions and sizes.
    SheetPage(wxWindow* notebook, const wxColour& background, const Document& document,
              double layoutScale);
    ~SheetPage() override;

    // Makes the page's controls, once.
    void Build();
    // What "Print…" and "Export…" do.
    std::function<void()> print = [] {};
    std::function<void()> exportSheet = [] {};

    // The document changed: the sheet is shown anew while the page is shown, otherwise when it
    // is shown next (PageShown).
    void DocumentChanged();
    void PageShown();
    // Opens the print preview of the sheet, from which the system's print dialog prints (or
    // saves a PDF). False when no preview could be made.
    bool Print();

    wxHtmlWindow* View();
    wxButton* PrintButton();
    wxButton* ExportButton();

  private:
    void ShowSheet();

    const Document& document_;
    double layoutScale_;
    bool stale_ = true;  // the view shows an older sheet than the document's
    wxHtmlWindow* view_ = nullptr;
    wxButton* printButton_ = nullptr;
    wxButton* exportButton_ = nullptr;
    std::unique_ptr<wxHtmlEasyPrinting> printer_;
};

}  // namespace frame
