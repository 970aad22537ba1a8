// The sheet page: the key map as it prints, with "Print…" and "Export…". The window builds the
// sheet; the page shows it and owns the printing.
#pragma once

#include <wx/panel.h>

#include <memory>
#include <string>

class wxButton;
class wxHtmlEasyPrinting;
class wxHtmlWindow;

namespace frame {

class SheetPage : public wxPanel {
  public:
    // Made on `notebook`, whose page it becomes in the caller's hands.
    SheetPage(wxWindow* notebook, const wxColour& background);
    ~SheetPage() override;

    // Shows the sheet's HTML on the page.
    void ShowSheet(const std::string& html);
    // Opens the print preview of the sheet's HTML, from which the system's print dialog prints
    // (or saves a PDF). False when no preview could be made.
    bool PreviewSheet(const std::string& html);

    wxHtmlWindow* View() const { return view_; }
    wxButton* PrintButton() const { return printButton_; }
    wxButton* ExportButton() const { return exportButton_; }

  private:
    wxHtmlWindow* view_ = nullptr;
    wxButton* printButton_ = nullptr;
    wxButton* exportButton_ = nullptr;
    std::unique_ptr<wxHtmlEasyPrinting> printer_;
};

}  // namespace frame
