#include "frame/SheetPage.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/html/htmprint.h>
#include <wx/intl.h>
#include <wx/stattext.h>

#include "frame/StatusTexts.h"
#include "frame/TextFit.h"
#include "frame/platform/LayoutScale.h"
#include "frame/platform/Toolkit.h"
#include "sheet/KeyMapSheet.h"
#include "texts/Translate.h"

namespace frame {

namespace {

// Small enough, with narrow margins, that sixteen channels with six keys each fit one portrait
// page.
constexpr int kPrintFontPoints = 8;
constexpr int kPrintMarginMm = 10;

}  // namespace

SheetPage::SheetPage(wxWindow* notebook, const wxColour& background, const Document& document,
                     double layoutScale)
    : wxPanel(notebook, wxID_ANY, wxPoint(4, 26), wxSize(1082, 470), wxSTATIC_BORDER, "SheetPage"),
      document_(document),
      layoutScale_(layoutScale) {
    SetBackgroundColour(background);
}

void SheetPage::Build() {
    if (view_) return;
    auto* help = new wxStaticText(this, wxID_ANY, texts::TrWx(kSheetHelpText), wxPoint(22, 14),
                                  wxDefaultSize, 0, "SheetHelp");
    printButton_ = new wxButton(this, wxID_ANY, _(L"Print\u2026"), wxPoint(885, 10), wxSize(85, 25),
                                0, wxDefaultValidator, "SheetPrintButton");
    printButton_->SetToolTip(_("Preview the key map and print it (Ctrl+P)"));
    SetAccessibleName(printButton_, _("Print the key map"));
    exportButton_ = new wxButton(this, wxID_ANY, _(L"Export\u2026"), wxPoint(975, 10),
                                 wxSize(85, 25), 0, wxDefaultValidator, "SheetExportButton");
    exportButton_->SetToolTip(_("Write the key map to an HTML or CSV file"));
    SetAccessibleName(exportButton_, _("Export the key map"));
    view_ = new wxHtmlWindow(this, wxID_ANY, wxPoint(22, 44), wxSize(1038, 410),
                             wxHW_SCROLLBAR_AUTO, "SheetView");
    SetAccessibleName(view_, _("Key map"));
    printButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { print(); });
    exportButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { exportSheet(); });
    ScaleChildren(this, layoutScale_);
    // A longer help line takes a second line left of the buttons, above the key map.
    const int margin = help->GetPosition().x;
    const int room = printButton_->GetPosition().x - margin - margin / 2;
    WrapToFit(help, room, room, view_);
    GrowToFitTexts(this);
}

wxHtmlWindow* SheetPage::View() {
    Build();
    return view_;
}

wxButton* SheetPage::PrintButton() {
    Build();
    return printButton_;
}

wxButton* SheetPage::ExportButton() {
    Build();
    return exportButton_;
}

// Defined here, where wxHtmlEasyPrinting is a complete type: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
SheetPage::~SheetPage() = default;

void SheetPage::DocumentChanged() {
    stale_ = true;
    // Laying out the sheet's HTML costs more than all else a change does: only for a page shown.
    if (view_ && IsShownOnScreen()) ShowSheet();
}

void SheetPage::PageShown() {
    Build();
    if (stale_) ShowSheet();
}

void SheetPage::ShowSheet() {
    stale_ = false;
    view_->SetPage(wxString::FromUTF8(sheet::RenderHtml(document_.Sheet())));
}

bool SheetPage::Print() {
    const std::string html = sheet::RenderHtml(document_.Sheet());
    if (!printer_) {
        printer_ = std::make_unique<wxHtmlEasyPrinting>(_("Key map"), wxGetTopLevelParent(this));
        printer_->SetStandardFonts(kPrintFontPoints);
        printer_->GetPageSetupData()->SetMarginTopLeft({kPrintMarginMm, kPrintMarginMm});
        printer_->GetPageSetupData()->SetMarginBottomRight({kPrintMarginMm, kPrintMarginMm});
        // TRANSLATORS: the printed key map's footer: keep @PAGENUM@ (the page's number) and
        // @PAGESCNT@ (the number of pages) as they are.
        printer_->SetFooter(_("Page @PAGENUM@ of @PAGESCNT@"));
    }
    return printer_->PreviewText(wxString::FromUTF8(html));
}

}  // namespace frame
