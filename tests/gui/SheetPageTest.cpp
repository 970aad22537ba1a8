// The key map sheet in the window: its page follows the image, "Print…" and Ctrl+P open the
// print preview (Ctrl+P from any page, but a waiting key button and the test page take it as a
// keystroke), "Export…" writes HTML or CSV by the file's type.
#include <wx/html/htmlwin.h>
#include <wx/listctrl.h>
#include <wx/prntbase.h>
#include <wx/uiaction.h>

#include <filesystem>

#ifdef __WXMSW__
#include <windows.h>
#undef Yield
#endif

#include "frame/StatusTexts.h"
#include "tests/support/Input.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

constexpr RawKey kP{33, 0x50, 0x19};
constexpr int kChannelPage = 0, kParametersPage = 1, kTestPage = 2, kSheetPage = 3;

// Channel 4 an encoder with its pushbutton: turns send Up and Down, the press sends "<" as
// shft+, (a name that HTML must escape is covered by the sheet's own tests).
model::ConfigImage WiredImage() {
    model::ConfigImage image{};
    image.Configuration[3] = model::FunctionCodeFromIndex(model::ENCODER_WITH_PUSHBUTTON);
    image.Configuration[model::kReductionByte + 3] = 2;
    image.UsageID[model::SlotOf(4, 1)] = 0x52;
    image.UsageID[model::SlotOf(4, 2)] = 0x51;
    image.Modifier[model::SlotOf(4, 3)] = model::kModCtrl;
    image.UsageID[model::SlotOf(4, 3)] = 0x3E;
    image.Configuration[model::kLengthByte] = 20;
    image.Configuration[model::kPauseByte] = 8;
    return image;
}

// The print preview on screen, if one is.
wxPreviewFrame* ShownPreview() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* preview = dynamic_cast<wxPreviewFrame*>(window);
        if (preview && preview->IsShown() && !preview->IsBeingDeleted()) return preview;
    }
    return nullptr;
}

// Windows lays a printout out on the default printer's pages: where there is no printer at all
// (Wine has none) no preview can open, and the window says so.
bool PrinterToPreviewOn() {
#ifdef __WXMSW__
    DWORD length = 0;
    return GetDefaultPrinterW(nullptr, &length) || GetLastError() == ERROR_INSUFFICIENT_BUFFER;
#else
    return true;  // GTK previews without a printer
#endif
}

class SheetPageTest : public WindowTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
    void PlugIn(board::SimulatedHid& sim) override { sim.AddBoard(L"SIM-0007", WiredImage()); }
    void TearDown() override {
        if (wxPreviewFrame* preview = ShownPreview()) preview->Close(true);
        WindowTest::TearDown();
    }

    void ShowPage(int page) {
        frame->Notebook1->SetSelection(page);  // raises the page-changed event, as a click
        ASSERT_TRUE(WaitFor("the page to show", [&] {
            return frame->Notebook1->GetCurrentPage() == frame->Notebook1->GetPage(page);
        }));
        Yield();
    }
    wxString Shown() const { return frame->sheetPage->View()->ToText(); }
    // Ctrl+P as the window's key hook gets it.
    void HookCtrlP() {
        wxKeyEvent event = KeyEventOf(wxEVT_CHAR_HOOK, frame, 'P', kP, wxMOD_CONTROL);
        frame->HandleWindowEvent(event);
        Yield();
    }
    // True when no preview can open: then "Print…" must say so, and the test ends there.
    bool NoPrinterSaysSo() {
        if (PrinterToPreviewOn()) return false;
        Click(frame->sheetPage->PrintButton());
        EXPECT_TRUE(WaitForStatus(*frame, frame::kSheetPreviewFailedText));
        EXPECT_EQ(ShownPreview(), nullptr);
        return true;
    }
    ::testing::AssertionResult PreviewOpensAndCloses() {
        if (!WaitFor("the print preview to open", [] { return ShownPreview() != nullptr; })) {
            return ::testing::AssertionFailure() << "no print preview opened";
        }
        ShownPreview()->Close(true);
        if (!WaitFor("the print preview to close", [] { return ShownPreview() == nullptr; })) {
            return ::testing::AssertionFailure() << "the print preview stayed open";
        }
        return ::testing::AssertionSuccess();
    }
    // The next export dialog answers `path` with the file type `filter` (0 HTML, 1 CSV), or is
    // cancelled when `path` is empty.
    void Answer(const std::filesystem::path& path, int filter = 0) {
        frame->files().promptForPath = [path,
                                        filter](wxFileDialog& dialog) -> std::optional<wxString> {
            dialog.SetFilterIndex(filter);
            if (path.empty()) return std::nullopt;
            return wxString::FromUTF8(path.string());
        };
    }
    const TempFolder scratch;
    const std::filesystem::path folder = scratch.path();
};

}  // namespace

TEST_F(SheetPageTest, PageShowsTheSheetOfTheImageAndFollowsEdits) {
    ShowPage(kSheetPage);
    const wxString shown = Shown();
    for (const char* text : {"Board SIM-0007", "Keystroke length 20 ms, pause 8 ms",
                             "Encoder + PushBtn", "1:2", "Up", "Down", "ctl+F5"}) {
        EXPECT_NE(shown.Find(text), wxNOT_FOUND) << text << " in\n" << shown;
    }
    EXPECT_EQ(shown.Find("Switch (ON + OFF)"), wxNOT_FOUND);

    ShowPage(kChannelPage);
    Choose(frame->rows[11].function, model::SWITCHES);
    ShowPage(kSheetPage);
    EXPECT_NE(Shown().Find("Switch (ON + OFF)"), wxNOT_FOUND) << "an edit made on another page";

    // An edit while the page is shown (undo from the keyboard) shows at once.
    wxKeyEvent undo = KeyEventOf(wxEVT_CHAR_HOOK, frame, 'Z', {52, 0x5A, 0x2C}, wxMOD_CONTROL);
    frame->HandleWindowEvent(undo);
    ASSERT_TRUE(WaitFor("the undone edit on the page",
                        [&] { return Shown().Find("Switch (ON + OFF)") == wxNOT_FOUND; }));
}

TEST_F(SheetPageTest, PrintButtonOpensThePreviewAndItCloses) {
    if (NoPrinterSaysSo()) GTEST_SKIP() << "no printer to preview on";
    ShowPage(kSheetPage);
    const wxString status = frame->status().Text();
    Click(frame->sheetPage->PrintButton());
    EXPECT_TRUE(PreviewOpensAndCloses());
    EXPECT_EQ(frame->status().Text(), status);
    EXPECT_TRUE(WaitFor("the window to take input again", [&] { return frame->IsEnabled(); }));
    // and again: the printing is made once and reused
    Click(frame->sheetPage->PrintButton());
    EXPECT_TRUE(PreviewOpensAndCloses());
}

TEST_F(SheetPageTest, AFullImageFitsOnePortraitPage) {
    if (NoPrinterSaysSo()) GTEST_SKIP() << "no printer to preview on";
    // Every channel switches, every key the longest label there is.
    SetInImage(frame, [](model::ConfigImage& image) {
        for (int channel = 1; channel <= model::kChannels; ++channel) {
            image.Configuration[channel - 1] = model::FunctionCodeFromIndex(model::SWITCHES);
        }
        for (int slot = 0; slot < model::kKeySlots; ++slot) {
            image.Modifier[slot] = 0x07;
            image.UsageID[slot] = 0x2E;
        }
    });
    Click(frame->sheetPage->PrintButton());
    ASSERT_TRUE(WaitFor("the print preview to open", [] { return ShownPreview() != nullptr; }));
    wxPrintPreviewBase* preview = ShownPreview()->GetControlBar()->GetPrintPreview();
    EXPECT_EQ(preview->GetMaxPage(), 1);
    int width = 0, height = 0;
    preview->GetPrintout()->GetPageSizeMM(&width, &height);
    EXPECT_LT(width, height) << "portrait";
    EXPECT_TRUE(PreviewOpensAndCloses());
}

TEST_F(SheetPageTest, CtrlPOpensThePreviewFromEveryPageButTheTestPage) {
    if (NoPrinterSaysSo()) GTEST_SKIP() << "no printer to preview on";
    for (int page : {kChannelPage, kParametersPage, kSheetPage}) {
        ShowPage(page);
        HookCtrlP();
        EXPECT_TRUE(PreviewOpensAndCloses()) << "page " << page;
    }
    // The test page lists every key as the board would type it.
    ShowPage(kTestPage);
    const int listed = frame->testPage->List().Rows();
    HookCtrlP();
    ASSERT_TRUE(WaitFor("Ctrl+P to be listed",
                        [&] { return frame->testPage->List().Rows() == listed + 1; }));
    EXPECT_EQ(ShownPreview(), nullptr);
}

TEST_F(SheetPageTest, RealCtrlPIsAWaitingKeyButtonsKeyAndOtherwiseOpensThePreview) {
    wxUIActionSimulator sim;
    const int slot = model::SlotOf(4, 1);
    ClickWithPointer(sim, frame->keyButtons[slot]);
    ASSERT_TRUE(WaitFor("channel 4's key button to wait for a key",
                        [&] { return frame->keys().KeyButton() == slot + 1; }));
    sim.Char('p', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor("the key to be taken", [&] { return frame->keys().KeyButton() == 0; }));
    EXPECT_EQ(frame->document().Image().Modifier[slot], model::kModCtrl);
    EXPECT_EQ(frame->document().Image().UsageID[slot], 0x13);
    Yield();
    EXPECT_EQ(ShownPreview(), nullptr) << "the key went to the button alone";

    if (NoPrinterSaysSo()) GTEST_SKIP() << "no printer to preview on";
    sim.Char('p', wxMOD_CONTROL);
    EXPECT_TRUE(PreviewOpensAndCloses());
}

TEST_F(SheetPageTest, ExportWritesHtmlOrCsvByTheFilesType) {
    struct Case {
        const char* typed;
        int filter;
        const char* written;
        bool csv;
    };
    const Case cases[] = {
        {"map.html", 1, "map.html", false},  // the name's type wins over the dialog's
        {"map.csv", 0, "map.csv", true},
        {"MAP.CSV", 0, "MAP.CSV", true},
        {"map.htm", 1, "map.htm", false},
        {"plain", 0, "plain.html", false},  // no type: the dialog's
        {"table", 1, "table.csv", true},
        {"notes.txt", 1, "notes.txt", true},  // another type: the dialog's, name as typed
    };
    ShowPage(kSheetPage);
    const sheet::Sheet shown = frame->document().Sheet();
    for (const Case& c : cases) {
        Answer(folder / c.typed, c.filter);
        frame->status().Show(" before");
        Click(frame->sheetPage->ExportButton());
        EXPECT_TRUE(WaitForStatus(*frame, frame::kSheetExportedText)) << c.typed;
        EXPECT_EQ(ReadBytes(folder / c.written),
                  c.csv ? sheet::RenderCsv(shown) : sheet::RenderHtml(shown))
            << c.typed;
    }
    EXPECT_NE(ReadBytes(folder / "map.csv").find("4,Encoder + PushBtn,1:2,Up,Down,ctl+F5,,,\r\n"),
              std::string::npos);
}

TEST_F(SheetPageTest, ExportCancelledOrFailingSaysSoAndLeavesNoFile) {
    Answer({});
    Click(frame->sheetPage->ExportButton());
    EXPECT_TRUE(WaitForStatus(*frame, frame::kSheetExportAbortedText));

    // A folder that is not there: nothing can be written.
    Answer(folder / "missing" / "map.html");
    Click(frame->sheetPage->ExportButton());
    EXPECT_TRUE(WaitForStatus(*frame, frame::kSheetExportFailedText));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

    // A file there already, named only once the type was added, and the user keeps it.
    WriteBytes(folder / "kept.html", "old");
    frame->files().confirmReplace = [](const wxString&) { return false; };
    Answer(folder / "kept");
    Click(frame->sheetPage->ExportButton());
    EXPECT_TRUE(WaitForStatus(*frame, frame::kSheetExportAbortedText));
    EXPECT_EQ(ReadBytes(folder / "kept.html"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "no temporary file left";
}

TEST_F(SheetPageTest, ButtonsAreReachedByTab) {
    ShowPage(kSheetPage);
    EXPECT_TRUE(frame->sheetPage->PrintButton()->CanAcceptFocusFromKeyboard());
    EXPECT_TRUE(frame->sheetPage->ExportButton()->CanAcceptFocusFromKeyboard());
    frame->sheetPage->PrintButton()->SetFocus();
    Yield();
    frame->sheetPage->PrintButton()->Navigate(wxNavigationKeyEvent::IsForward);
    ASSERT_TRUE(WaitFor("the focus on Export",
                        [&] { return wxWindow::FindFocus() == frame->sheetPage->ExportButton(); }));
}
