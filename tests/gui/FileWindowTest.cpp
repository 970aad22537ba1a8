// "Save" and "Load" from the window, with the dialog's answer given through the window's seam,
// and once through the real dialog classes.
#include <wx/filename.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <filesystem>
#include <fstream>

#include "GuiTestSupport.h"
#include "board/DemoBoards.h"

using namespace guitest;

namespace {

// The name the save dialog offers; GTK keeps it in the chooser and reports it only from there.
wxString ProposedName(wxFileDialog& dialog) {
#ifdef __WXGTK__
    gchar* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog.GetHandle()));
    const wxString result = wxString::FromUTF8(name ? name : "");
    g_free(name);
    return result;
#else
    return dialog.GetFilename();
#endif
}

class FileWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("encoderboard-gui-" + std::to_string(wxGetProcessId()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        WindowTest::TearDown();
    }
    // The next dialog answers `path`, or is cancelled when `path` is empty.
    void Answer(const std::filesystem::path& path) {
        frame->promptForPath = [this, path](wxFileDialog& dialog) -> std::optional<wxString> {
            shownWithName = ProposedName(dialog);
            if (path.empty()) return std::nullopt;
            return wxString::FromUTF8(path.string());
        };
    }
    void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }
    std::filesystem::path folder;
    wxString shownWithName;
};

class FileWithBoardTest : public FileWindowTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.pollIntervalMs = 3600 * 1000; }
    void PlugIn(board::SimulatedHid& sim) override {
        sim.AddBoard(L"SIM-0007", board::DemoImage(0));
    }
};

}  // namespace

TEST_F(FileWindowTest, SaveThenLoadGivesTheImageAndWindowBack) {
    frame->image = board::DemoImage(1);
    frame->UpdateButtons();
    const model::ConfigImage saved = frame->image;
    Answer(folder / "panel");  // no extension: ".xml" is added
    Click(frame->WxButton6);
    EXPECT_EQ(frame->StatusText(), " Configuration file saved");
    ASSERT_TRUE(std::filesystem::exists(folder / "panel.xml"));
    EXPECT_EQ(shownWithName, "") << "no board seen: no name proposed";

    Choose(frame->rows[0].function, 6);
    Type(frame->WxEdit1, "123");
    Answer(folder / "panel.xml");
    Click(frame->WxButton2);
    EXPECT_EQ(frame->StatusText(), " Configuration file successfully loaded");
    EXPECT_EQ(frame->image, saved);
    EXPECT_EQ(frame->rows[0].function->GetSelection(), model::Encoder(saved.Configuration[0]));
    EXPECT_EQ(frame->WxEdit1->GetValue(),
              wxString::Format("%u", unsigned{saved.Configuration[40]}));
}

TEST_F(FileWindowTest, FailedLoadsChangeNeitherImageNorWindow) {
    struct Case {
        const char* file;
        const char* status;
    };
    const Case cases[] = {
        {"not xml at all", " Can't load file"},
        {"<Other/>", " Can't find node 'Arrays' in file"},
        {"<Arrays><Modifier/></Arrays>", " Can't find node 'Configuration' in file"},
        {"<Arrays><Configuration><c0>1</c0></Configuration></Arrays>",
         " Incorrect number of elements in node 'Configuration'"},
    };
    frame->image = board::DemoImage(0);
    frame->UpdateButtons();
    const model::ConfigImage before = frame->image;
    const wxString key = frame->keyButtons[0]->GetLabel();
    for (const auto& c : cases) {
        Write(folder / "broken.xml", c.file);
        Answer(folder / "broken.xml");
        Click(frame->WxButton2);
        EXPECT_EQ(frame->StatusText(), c.status);
        EXPECT_EQ(frame->image, before) << c.file;
        EXPECT_EQ(frame->keyButtons[0]->GetLabel(), key);
    }
}

TEST_F(FileWindowTest, CancelledDialogsSayAborted) {
    const model::ConfigImage before = frame->image;
    Answer({});
    Click(frame->WxButton6);
    EXPECT_EQ(frame->StatusText(), " Save File Aborted");
    Click(frame->WxButton2);
    EXPECT_EQ(frame->StatusText(), " Load File Aborted");
    EXPECT_EQ(frame->image, before);
}

TEST_F(FileWindowTest, SaveIntoAMissingFolderSaysSo) {
    Answer(folder / "no-such-folder" / "x.xml");
    Click(frame->WxButton6);
    EXPECT_EQ(frame->StatusText(), " Can't save file");
}

TEST_F(FileWithBoardTest, SaveProposesTheBoardsSerialNumber) {
    Answer({});
    Click(frame->WxButton6);
    EXPECT_EQ(shownWithName, "SIM-0007");
}

TEST_F(FileWindowTest, TheRealDialogCanBeCancelled) {
    // The dialog is modal: close it from inside its own event loop, as a user's Cancel would.
    frame->CallAfter([this] { frame->OpenFileDialog().EndModal(wxID_CANCEL); });
    Click(frame->WxButton2);
    EXPECT_EQ(frame->StatusText(), " Load File Aborted");
}
