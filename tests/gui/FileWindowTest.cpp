// "Save" and "Load" from the window, with the dialog's answer given through the window's seam,
// and once through the real dialog classes.
#include <wx/filename.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#ifdef __WXMSW__
#include <windows.h>
#include <wx/timer.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "board/DemoBoards.h"
#include "file/ConfigFile.h"
#include "tests/support/Input.h"
#ifdef __WXGTK__
#include "tests/support/SharedFolderLink.h"
#endif
#include "tests/support/TempFolder.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

// The name the save dialog offers; GTK keeps it in the chooser and reports it only from there.
wxString ProposedName(wxFileDialog& dialog) {
#ifdef __WXGTK__
    // GTK returns a newly allocated string, or null. It is copied into `result` before it is
    // freed, and null becomes an empty name.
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
        AnswerReplace(false);  // a real question would wait for a user
    }
    // The next dialog answers `path`, or is cancelled when `path` is empty.
    void Answer(const std::filesystem::path& path) {
        // `path` is captured by value because the function runs at a later click, after Answer has
        // returned. It stays in place until it is replaced, so one Answer can serve several
        // dialogs.
        frame->files().promptForPath = [this,
                                        path](wxFileDialog& dialog) -> std::optional<wxString> {
            // Noted before the answer is decided, so that a test can cancel the dialog and still
            // see which name was offered.
            shownWithName = ProposedName(dialog);
            if (path.empty()) return std::nullopt;
            return wxString::FromUTF8(path.string());
        };
    }
    // Every question whether to replace a file is answered `replace`, and noted.
    void AnswerReplace(bool replace) {
        frame->files().confirmReplace = [this, replace](const wxString& path) {
            // Noted whatever the answer is, so a test can tell a save that was declined from one
            // that never asked.
            askedToReplace.push_back(path);
            return replace;
        };
    }
    void Write(const std::filesystem::path& path, const std::string& text) {
        WriteBytes(path, text);
    }
    std::string Read(const std::filesystem::path& path) { return ReadBytes(path); }
    // Declared before `folder`, which is initialized from it: members are built in the order of
    // their declaration.
    const TempFolder scratch;
    const std::filesystem::path folder = scratch.path();
    wxString shownWithName;
    std::vector<wxString> askedToReplace;
};

// The serial number a board reports, and the file name the save dialog proposes for it.
struct SerialCase {
    const wchar_t* serial;
    const char* proposed;
};

// GoogleTest prints a parameter with this operator, which it finds because it is in the namespace
// of SerialCase. The proposed name is printed since the serial number is a wide string.
std::ostream& operator<<(std::ostream& out, const SerialCase& c) {
    return out << '"' << c.proposed << '"';
}

class FileWithBoardTest : public FileWindowTest, public testing::WithParamInterface<SerialCase> {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
    void PlugIn(board::SimulatedHid& sim) override {
        sim.AddBoard(GetParam().serial, board::DemoImage(0));
    }
};

}  // namespace

TEST_F(FileWindowTest, LoadOverUnsavedChangesAsksToSaveDiscardOrCancel) {
    using Answer = frame::FileCommands::UnsavedAnswer;
    const std::filesystem::path other = folder / "other.xml";
    // The file holds demo image 1 while the window starts each case from demo image 0, so the
    // image shown afterwards tells whether the load took place.
    ASSERT_TRUE(file::SaveConfiguration(board::DemoImage(1), other.string()));
    struct Case {
        Answer answer;
        bool loads;
        bool saves;  // the edits go to saved.xml first
    };
    const Case cases[] = {
        {Answer::Cancel, false, false},
        {Answer::Discard, true, false},
        {Answer::Save, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        frame->document().Set(board::DemoImage(0));
        Type(frame->WxEdit1, "77");  // an edit neither saved nor written
        ASSERT_TRUE(frame->document().HasUnsavedChanges());
        // Taken after the edit: a cancelled load has to leave the 77 in place, not only the demo
        // image under it.
        const model::ConfigImage edited = frame->document().Image();
        std::vector<frame::FileCommands::UnsavedReason> asked;
        frame->files().askAboutUnsaved = [&](frame::FileCommands::UnsavedReason reason) {
            asked.push_back(reason);
            return c.answer;
        };
        std::vector<std::string> dialogs;  // the paths the file dialogs answer, in order
        // A save asks for its path before the load asks for its own. When nothing is to be saved
        // the first path is dropped, so that the open dialog gets other.xml.
        std::vector<std::filesystem::path> answers = {folder / "saved.xml", other};
        if (!c.saves) answers.erase(answers.begin());
        frame->files().promptForPath = [&](wxFileDialog& dialog) -> std::optional<wxString> {
            dialogs.push_back((dialog.GetWindowStyle() & wxFD_SAVE) ? "save" : "open");
            // With one dialog noted this reads answer 0. at() throws when more dialogs open than
            // there are answers, instead of reading past the end.
            const std::filesystem::path path = answers.at(dialogs.size() - 1);
            return wxString::FromUTF8(path.string());
        };
        // Removed in each pass, so that its existence below can only come from this one.
        std::filesystem::remove(folder / "saved.xml");
        Click(frame->WxButton2);
        // Comparing the whole list also proves that the question came exactly once.
        EXPECT_EQ(asked, std::vector{frame::FileCommands::UnsavedReason::Load});
        EXPECT_EQ(frame->document().Image(), c.loads ? board::DemoImage(1) : edited);
        EXPECT_EQ(std::filesystem::exists(folder / "saved.xml"), c.saves);
        // The two flags add up to the number of dialogs: 0 for Cancel, 1 for Discard, 2 for Save.
        EXPECT_EQ(dialogs.size(), size_t{c.saves} + size_t{c.loads});
        if (!c.loads) {
            EXPECT_EQ(frame->status().Text(), " Load File Aborted");
        }
    }
}

TEST_F(FileWindowTest, ShortcutsSaveLoadAndExit) {
    std::vector<long> styles;
    frame->files().promptForPath = [&](wxFileDialog& dialog) -> std::optional<wxString> {
        // Only the direction of the dialog matters here, so its other style bits are masked out.
        styles.push_back(dialog.GetWindowStyle() & (wxFD_SAVE | wxFD_OPEN));
        // Both dialogs are cancelled, which keeps the document free of unsaved changes for Ctrl+Q
        // below.
        return std::nullopt;
    };
    for (const auto& [letter, raw] :
         {std::pair{'S', RawKey{39, 0x53, 0x1F}}, std::pair{'O', RawKey{32, 0x4F, 0x18}}}) {
        wxKeyEvent press = KeyEventOf(wxEVT_CHAR_HOOK, frame, letter, raw, wxMOD_CONTROL);
        frame->HandleWindowEvent(press);
    }
    EXPECT_EQ(styles, (std::vector<long>{wxFD_SAVE, wxFD_OPEN}));
    wxKeyEvent quit =
        KeyEventOf(wxEVT_CHAR_HOOK, frame, 'Q', RawKey{24, 0x51, 0x10}, wxMOD_CONTROL);
    frame->HandleWindowEvent(quit);
    EXPECT_TRUE(WaitForNoWindow()) << "nothing unsaved: Ctrl+Q quits at once";
    // The window is gone, so the pointer would dangle; null marks that there is no window left to
    // use.
    frame = nullptr;
}

TEST_F(FileWindowTest, SaveThenLoadGivesTheImageAndWindowBack) {
    frame->document().Set(board::DemoImage(1));
    frame->UpdateButtons();
    const model::ConfigImage saved = frame->document().Image();
    Answer(folder / "panel");  // no extension: ".xml" is added
    Click(frame->WxButton6);
    EXPECT_EQ(frame->status().Text(), " Configuration file saved");
    ASSERT_TRUE(std::filesystem::exists(folder / "panel.xml"));
    EXPECT_EQ(shownWithName, "") << "no board seen: no name proposed";

    // Two edits move the window away from what was saved, so that the load has something to bring
    // back in the function list and in the timing field.
    Choose(frame->rows[0].function, 6);
    Type(frame->WxEdit1, "123");
    Answer(folder / "panel.xml");
    Click(frame->WxButton2);
    EXPECT_EQ(frame->status().Text(), " Configuration file successfully loaded");
    EXPECT_EQ(frame->document().Image(), saved);
    // The list holds positions and the image holds codes; model::Encoder turns the saved code into
    // the position expected.
    EXPECT_EQ(frame->rows[0].function->GetSelection(), model::Encoder(saved.Configuration[0]));
    EXPECT_EQ(frame->WxEdit1->GetValue(),
              wxString::Format("%u", unsigned{saved.Configuration[40]}));
}

TEST_F(FileWindowTest, FailedLoadsChangeNeitherImageNorWindow) {
    struct Case {
        const char* file;
        const char* status;
    };
    // Each file gets one step further than the one before: no XML, a wrong root, a missing node,
    // then a node with one element where more are needed. In the third the Modifier node is empty,
    // yet the message is about the missing Configuration.
    const Case cases[] = {
        {"not xml at all", " Can't load file"},
        {"<Other/>", " Can't find node 'Arrays' in file"},
        {"<Arrays><Modifier/></Arrays>", " Can't find node 'Configuration' in file"},
        {"<Arrays><Configuration><c0>1</c0></Configuration></Arrays>",
         " Incorrect number of elements in node 'Configuration'"},
    };
    frame->document().Set(board::DemoImage(0));
    frame->UpdateButtons();
    const model::ConfigImage before = frame->document().Image();
    // One key label stands for the window: a failed load must not refresh it with partly read
    // values.
    const wxString key = frame->keyButtons[0]->GetLabel();
    for (const auto& c : cases) {
        Write(folder / "broken.xml", c.file);
        Answer(folder / "broken.xml");
        Click(frame->WxButton2);
        EXPECT_EQ(frame->status().Text(), c.status);
        EXPECT_EQ(frame->document().Image(), before) << c.file;
        EXPECT_EQ(frame->keyButtons[0]->GetLabel(), key);
    }
}

TEST_F(FileWindowTest, CancelledDialogsSayAborted) {
    const model::ConfigImage before = frame->document().Image();
    // An empty path means cancelled, and this one answer serves both the save and the load.
    Answer({});
    Click(frame->WxButton6);
    EXPECT_EQ(frame->status().Text(), " Save File Aborted");
    Click(frame->WxButton2);
    EXPECT_EQ(frame->status().Text(), " Load File Aborted");
    EXPECT_EQ(frame->document().Image(), before);
}

TEST_F(FileWindowTest, SaveIntoAMissingFolderSaysSo) {
    // The parent folder is never created, so writing the file fails although the dialog gave a
    // valid answer.
    Answer(folder / "no-such-folder" / "x.xml");
    Click(frame->WxButton6);
    EXPECT_EQ(frame->status().Text(), " Can't save file");
}

#ifdef __WXGTK__
// Another user's link in a shared folder stops the save: the status says what any failed save
// says, and its tooltip names the link under it, until the next outcome.
TEST_F(FileWindowTest, SaveThroughAnotherUsersLinkNamesTheLink) {
    // The link's target is an empty folder of its own, so that anything written through the link
    // would show up there.
    std::filesystem::create_directory(folder / "mine");
    const std::optional<std::filesystem::path> link =
        PlantAnotherUsersLink(folder, folder / "mine");
    if (!link) GTEST_SKIP() << "needs root to give a link to another user";
    Answer(*link / "x.xml");
    Click(frame->WxButton6);
    EXPECT_EQ(frame->status().Text(), " Can't save file");
    EXPECT_EQ(frame->status().ToolTip(),
              wxString::FromUTF8(" Can't save file\n" + link->string() +
                                 " is another user's link in a shared folder"));
    // The save must stop before it writes, not merely report the link afterwards.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "mine"));

    // A save to a plain path in the same folder works, and its outcome replaces the tooltip as
    // well, so the link is no longer named.
    Answer(folder / "x.xml");
    Click(frame->WxButton6);
    EXPECT_EQ(frame->status().Text(), " Configuration file saved");
    EXPECT_EQ(frame->status().ToolTip(), " Configuration file saved");
}
#endif

TEST_P(FileWithBoardTest, SaveProposesTheBoardsSerialNumberAsASafeName) {
    // Cancelling is enough: the name is noted when the dialog opens, and no file gets written.
    Answer({});
    Click(frame->WxButton6);
    EXPECT_EQ(shownWithName, wxString::FromUTF8(GetParam().proposed));
}

// In the second case the slashes have become underscores and the two leading dots are gone, so the
// name cannot lead to another folder. The third consists of dots alone: nothing is left, and no
// name is proposed, not even ".xml".
INSTANTIATE_TEST_SUITE_P(Serials, FileWithBoardTest,
                         testing::Values(SerialCase{L"SIM-0007", "SIM-0007.xml"},
                                         SerialCase{L"../../etc/x", "_.._etc_x.xml"},
                                         SerialCase{L"..", ""}));

// ---- a save never replaces a file that nobody asked about ----

struct ReplaceCase {
    const char* name;
    const char* typed;     // the name the dialog answers
    const char* existing;  // a file there before the save, or nullptr
    bool replace;          // the answer to the question, if it comes
    bool asked;
    bool saved;
    // Also false in the case without an earlier file, where it is not checked.
    bool existingKept;  // the file that was there still holds its old bytes
};

TEST_F(FileWindowTest, ReplacesAFileOnlyWhenAskedAndAllowed) {
    // clang-format off
    const ReplaceCase cases[] = {
        // name                          typed        existing     replace asked saved  kept
        // The dialog asked about "panel"; "panel.xml" is what would be replaced.
        {"ExtensionAddedDeclined",       "panel",     "panel.xml", false,  true,  false, true},
        {"ExtensionAddedAccepted",       "panel",     "panel.xml", true,   true,  true,  false},
        {"ExtensionAddedNewFile",        "panel",     nullptr,     false,  false, true,  false},
        {"ExtensionAddedOtherFileThere", "panel",     "panel",     false,  false, true,  true},
        // The dialog itself asked about the name as typed.
        {"TypedInFull",                  "panel.xml", "panel.xml", false,  false, true,  false},
    };
    // clang-format on
    frame->document().Set(board::DemoImage(1));
    // This text is no XML, so a file that still holds it cannot pass for a saved configuration in
    // the load below.
    const std::string oldBytes = "the old file, kept byte for byte";
    const std::filesystem::path saved = folder / "panel.xml";
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder; a panel.xml left by the case before would bring
        // up the question where none is expected.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (c.existing) Write(folder / c.existing, oldBytes);
        askedToReplace.clear();
        // Cases that expect no question answer false too: an unexpected one would then stop the
        // save and also appear in the list.
        AnswerReplace(c.replace);

        Answer(folder / c.typed);
        Click(frame->WxButton6);
        EXPECT_EQ(frame->status().Text(),
                  c.saved ? " Configuration file saved" : " Save File Aborted");
        // The question must name the file with the added extension, panel.xml, even when "panel"
        // was typed.
        const std::vector<wxString> asked{wxString::FromUTF8(saved.string())};
        EXPECT_EQ(askedToReplace, c.asked ? asked : std::vector<wxString>{});
        if (c.existing) {
            EXPECT_EQ(Read(folder / c.existing) == oldBytes, c.existingKept);
        }
        model::ConfigImage loaded{};
        // Both sides are booleans: the file must load and equal the document exactly when the case
        // says it was saved. In the declined case the load fails on the old text, which matches
        // `saved` being false.
        EXPECT_EQ(file::LoadConfiguration(saved.string(), loaded) == file::LoadResult::Loaded &&
                      loaded == frame->document().Image(),
                  c.saved);
    }
}

#ifdef __WXMSW__
namespace {

// The open native file dialog of this thread, or nothing.
HWND ShownFileDialog() {
    HWND found = nullptr;
    // The callback is a plain function pointer and cannot capture, so the address of `found`
    // travels through the LPARAM. Returning TRUE goes on to the next window, and FALSE stops at
    // the first match.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM into) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            // "#32770" is the window class Windows gives its dialogs. A dialog that exists but is
            // not visible yet is passed over, and the caller's timer tries again.
            if (!IsWindowVisible(window) || std::wstring_view(name) != L"#32770") return TRUE;
            *reinterpret_cast<HWND*>(into) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace
#endif

TEST_F(FileWindowTest, TheRealDialogCanBeCancelled) {
    // The dialog is modal: close it from inside its own event loop, as a user's Cancel would.
#ifdef __WXMSW__
    // Windows' own dialog ignores EndModal and runs a loop that dispatches messages but no wx
    // idle work, so a timer presses its Cancel button once it is shown.
    wxTimer pressCancel;
    pressCancel.Bind(wxEVT_TIMER, [&pressCancel](wxTimerEvent&) {
        if (HWND dialog = ShownFileDialog()) {
            // Stopped at the first hit, so that Cancel is pressed once. Until then the timer looks
            // again every 50 ms, as the dialog may take a while to appear.
            pressCancel.Stop();
            // Posted, not sent: the handler returns first, and the dialog's own loop then handles
            // the press like any other message.
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
    });
    pressCancel.Start(50);
#else
    // Queued before the click, since the click does not return until the dialog has closed.
    frame->CallAfter([this] { frame->files().OpenFileDialog().EndModal(wxID_CANCEL); });
#endif
    Click(frame->WxButton2);
    EXPECT_EQ(frame->status().Text(), " Load File Aborted");
}

#ifdef __WXGTK__
namespace {

// What the open GTK question shows, read from GTK, and the answer `response` given to it.
struct ShownQuestion {
    std::string text, yes, no;
};

ShownQuestion AnswerTheQuestion(GtkResponseType response) {
    ShownQuestion shown;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window; window = window->next) {
        // The list holds all top-level windows, the main window among them; only the message
        // dialog is the question.
        if (!GTK_IS_MESSAGE_DIALOG(window->data)) continue;
        GtkDialog* dialog = GTK_DIALOG(window->data);
        gchar* text = nullptr;
        // g_object_get hands out a copy of the text, which has to be freed, while the button
        // labels read below remain the property of their buttons.
        g_object_get(dialog, "text", &text, nullptr);
        shown.text = text ? text : "";
        g_free(text);
        // Each response is paired with the field that takes its label, so one loop body fills
        // both.
        for (auto [id, label] :
             {std::pair{GTK_RESPONSE_YES, &shown.yes}, {GTK_RESPONSE_NO, &shown.no}}) {
            GtkWidget* button = gtk_dialog_get_widget_for_response(dialog, id);
            *label = button ? gtk_button_get_label(GTK_BUTTON(button)) : "";
        }
        // The answer comes after the reading because it ends the question.
        gtk_dialog_response(dialog, response);
    }
    // This frees the list alone, not the windows in it.
    g_list_free(windows);
    return shown;
}

}  // namespace

// The question is modal: answer it from inside its own event loop, as a user would.
TEST_F(FileWindowTest, TheRealReplaceQuestionNamesTheFileAndTakesBothAnswers) {
    for (const auto& [response, replace] :
         {std::pair{GTK_RESPONSE_NO, false}, {GTK_RESPONSE_YES, true}}) {
        ShownQuestion shown;
        // Queued before the question opens and run by the question's own loop. `shown` may be
        // captured by reference because AskToReplace does not return before the question has been
        // answered.
        frame->CallAfter([&] { shown = AnswerTheQuestion(response); });
        EXPECT_EQ(frame->files().AskToReplace(wxString::FromUTF8((folder / "panel.xml").string())),
                  replace);
        // The full path is passed in, but the question shows only the file name. In the button
        // labels the underscore marks the letter used with Alt.
        EXPECT_EQ(shown.text,
                  "A file named \u201Cpanel.xml\u201D already exists. Do you want to replace it?");
        EXPECT_EQ(shown.yes, "_Replace");
        EXPECT_EQ(shown.no, "_Cancel");
    }
}
#endif

// ---- nothing changes the configuration under a dialog ----

namespace {

class FileAndBoardTest : public FileWindowTest {
  protected:
    // Reads the member and not a constant, so that a derived fixture can choose another interval
    // in its constructor, which runs before the window is prepared.
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = pollIntervalMs; }
    void PlugIn(board::SimulatedHid& sim) override {
        board = sim.AddBoard(L"SIM-0009", board::DemoImage(0));
    }
    void TearDown() override {
        // A test that fails early may leave a call hanging at the board. It is released while the
        // simulated boards still exist and before the base class takes the window down.
        hid->Release(board);
        FileWindowTest::TearDown();
    }
    int pollIntervalMs = 20;
    int board = 0;
};

class FileAndQuietBoardTest : public FileAndBoardTest {
  protected:
    // Set in the body because a constructor's initializer list cannot name an inherited member.
    FileAndQuietBoardTest() { pollIntervalMs = kQuietPollMs; }
};

}  // namespace

TEST_F(FileAndBoardTest, SaveAfterAnUnplugStillProposesTheBoardsSerialNumber) {
    hid->Unplug(board);
    // The window must have noticed that the board is gone; otherwise the save could still take the
    // serial number from a connected board.
    ASSERT_TRUE(WaitForStatus(*frame, " No devices present"));
    Answer({});
    Click(frame->WxButton6);
    EXPECT_EQ(shownWithName, "SIM-0009.xml");
}

TEST_F(FileAndBoardTest, ThePollPausesWhileADialogIsOpen) {
    // These starting values fail the checks below if the dialog never opens.
    bool pollStopped = false;
    int pollTicks = -1;
    int serialRequests = -1;
    frame->files().promptForPath = [&](wxFileDialog&) -> std::optional<wxString> {
        pollStopped = !frame->WxTimer1->IsRunning();
        // A request sent just before the dialog may still be under way. It has to end before the
        // calls are counted, or it could be taken for a new poll.
        EXPECT_TRUE(WaitFor("a poll sent before the dialog to end",
                            [&] { return !frame->board().AwaitingOutcome(); }));
        const int before = hid->Calls(board::SimulatedHid::Call::GetSerialNumber);
        // A timer of the poll's interval ticks meanwhile, so the poll had its chances to tick.
        const TimerTicks ticks(*frame->WxTimer1);
        wxTimer twin;
        const TimerTicks twinTicks(twin);
        twin.Start(frame->board().pollIntervalMs);
        // At 20 ms per tick this takes about 300 ms. Waiting for ticks and not for a fixed time
        // keeps the proof valid on a slow machine, where the poll's timer would be late as well.
        EXPECT_TRUE(WaitFor(
            "15 ticks of a timer of the poll's interval", [&] { return twinTicks.count() >= 15; },
            std::chrono::seconds(5)));
        pollTicks = ticks.count();
        // The difference counts only the requests made while the dialog was open, as the simulated
        // boards count from the start.
        serialRequests = hid->Calls(board::SimulatedHid::Call::GetSerialNumber) - before;
        return std::nullopt;
    };
    for (wxButton* button : {frame->WxButton6, frame->WxButton2}) {
        Click(button);
        EXPECT_TRUE(pollStopped) << button->GetLabel();
        EXPECT_EQ(pollTicks, 0) << button->GetLabel();
        EXPECT_EQ(serialRequests, 0) << button->GetLabel();
        EXPECT_TRUE(frame->WxTimer1->IsRunning()) << "the poll goes on after the dialog";
    }
}

TEST_F(FileAndQuietBoardTest, AReadEndingDuringTheSaveDialogShowsAfterTheSave) {
    // The edit makes the window differ from the board, so that the two images can be told apart in
    // the file and after the read.
    Type(frame->WxEdit1, "99");
    const model::ConfigImage edited = frame->document().Image();
    hid->Hang(board);
    Click(frame->WxButton3);
    // The dialog may open only once the read is really under way. The quiet poll of this fixture
    // keeps other calls from joining the one that hangs.
    ASSERT_TRUE(WaitFor("the Get to hang at the board", [&] { return hid->WaitingCalls() == 1; }));

    const std::filesystem::path target = folder / "during-read.xml";
    bool unchangedUnderTheDialog = false;
    frame->files().promptForPath = [&](wxFileDialog&) -> std::optional<wxString> {
        // Released from inside the dialog, so that the read ends while the dialog is open.
        hid->Release(board);
        EXPECT_TRUE(WaitFor("the read's outcome to reach the window",
                            [&] { return !frame->board().AwaitingOutcome(); }));
        // Checked after the outcome has arrived but before the dialog answers, in the document and
        // in the field: the result has to be held back from both.
        unchangedUnderTheDialog =
            frame->document().Image() == edited && frame->WxEdit1->GetValue() == "99";
        return wxString::FromUTF8(target.string());
    };
    Click(frame->WxButton6);

    EXPECT_TRUE(unchangedUnderTheDialog);
    model::ConfigImage saved{};
    ASSERT_EQ(file::LoadConfiguration(target.string(), saved), file::LoadResult::Loaded);
    EXPECT_EQ(saved, edited) << "the file holds what the user saw";
    // The held-back read is applied after the dialog, not necessarily by the time the click
    // returns, hence the wait.
    EXPECT_TRUE(WaitForBoard(*frame));
    EXPECT_EQ(frame->document().Image(), hid->Image(board))
        << "the read shows once the dialog is closed";
    EXPECT_EQ(frame->status().Text(), " Configuration file saved")
        << "the save's own outcome stays";
    EXPECT_FALSE(frame->document().HasUnsavedChanges()) << "the user asked for the read";
}
