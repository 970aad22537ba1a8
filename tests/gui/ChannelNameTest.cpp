// A channel's name, given from its number (a click, or its menu by pointer or keyboard) as one
// undo step, said by every name of its row and by the keys that send the same keystroke; kept with
// the board written and given back when that board is read, saved and loaded with the file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "board/DemoBoards.h"
#include "board/StatusTexts.h"
#include "file/ConfigFile.h"
#include "file/RememberedNames.h"
#include "frame/StatusTexts.h"
#include "sheet/KeyMapSheet.h"
#include "tests/support/Accessible.h"
#include "tests/support/Input.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UserDataFolder.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

// The menu of a channel's number asked for from the keyboard (Shift+F10 or the menu key).
void OpenNumberMenu(wxButton* number) {
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, number->GetId(), wxDefaultPosition);
    event.SetEventObject(number);
    number->HandleWindowEvent(event);
    Yield();
}

class ChannelNameTest : public WindowTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override {
        window.board().pollIntervalMs = kQuietPollMs;
        window.board().confirmOtherBoard = [](auto, const wxString&, const wxString&) {
            return true;
        };
        frame::ChannelRows& rows = window.channels();
        rows.promptForMenuItem = [this](wxWindow&, wxMenu& menu, const wxPoint&) {
            ++menus;
            EXPECT_EQ(menu.GetMenuItemCount(), 1u);
            return frame::ChannelRows::kNameItem;
        };
        rows.promptForName = [this](frame::NameDialog& dialog) -> std::optional<wxString> {
            shownName = dialog.Name();
            return typed;
        };
    }
    // SIM-B, the demo's flight panel, is current (the last found): channel 9 is a row of
    // pushbuttons sending F5, F6 and F7.
    void PlugIn(board::SimulatedHid& sim) override {
        first = sim.AddBoard(L"SIM-A", board::DemoImage(0));
        second = sim.AddBoard(L"SIM-B", board::DemoImage(1));
    }
    // Names channel `channel` `name` through its number's menu and the dialog.
    void NameByMenu(int channel, const wxString& name) {
        NameThrough([&] { OpenNumberMenu(frame->rows[channel - 1].number); }, name);
    }
    // Answers `name` in the dialog a click on the number of `channel` opens.
    void NameByClick(int channel, const std::optional<wxString>& name) {
        NameThrough([&] { Click(frame->rows[channel - 1].number); }, name);
    }
    // The dialog opens once the menu or the click has ended.
    void NameThrough(const std::function<void()>& open, const std::optional<wxString>& name) {
        typed = name;
        shownName.reset();
        open();
        ASSERT_TRUE(
            WaitFor("the name dialog to have been shown", [&] { return shownName.has_value(); }));
    }
    model::ChannelNames Remembered(const std::wstring& serial) const {
        return file::NameStore(*file::DefaultNamesFolder()).Recall(serial);
    }
    wxString Caption() const { return frame->GetTitle(); }

    const TempFolder data;
    const UserDataFolderAt dataHere{data.path()};
    int first = 0, second = 0;
    int menus = 0;
    std::optional<wxString> typed;      // what the name dialog answers; nothing: cancelled
    std::optional<wxString> shownName;  // what the dialog showed when it opened
};

TEST_F(ChannelNameTest, ANameFromTheNumbersMenuIsSaidByEveryNameOfItsRow) {
    const frame::ChannelRow& row = frame->rows[8];
    ASSERT_FALSE(Caption().StartsWith("*"));
    NameByMenu(9, "Gear lever");
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(*shownName, "") << "the dialog starts at the channel's name: none yet";
    EXPECT_EQ(frame->document().NameOf(9), "Gear lever");

    const std::pair<wxWindow*, const char*> named[] = {
        {row.number, "Channel 9 (Gear lever)"},
        {row.function, "Channel 9 (Gear lever) function"},
        {row.reduction, "Channel 9 (Gear lever) pulse reduction"},
        {row.phaseB, "Channel 9 (Gear lever) phase A only"},
        {row.overrun, "Channel 9 (Gear lever) overrun on"},
        {frame->keyButtons[model::SlotOf(9, 1)], "Channel 9 (Gear lever), UP or ON: F5"},
        {frame->keyButtons[model::SlotOf(9, 6)], "Channel 9 (Gear lever), OFF: not set"},
        {frame->keyButtons[model::SlotOf(10, 1)], "Channel 10, UP or ON: F8"},
    };
    for (const auto& [control, name] : named) EXPECT_EQ(AccessibleName(control), name);
    EXPECT_EQ(row.number->GetToolTipText(), "Gear lever");
    EXPECT_EQ(row.number->GetLabel(), "9") << "the number stays the number";
    EXPECT_TRUE(Caption().StartsWith("*")) << "a name is a change of the configuration";
    EXPECT_EQ(frame->undoButton->GetToolTipText(), "Undo: name of channel 9");

    // A click on the number renames it, the dialog starting at the name it has.
    NameByClick(9, "Landing gear");
    EXPECT_EQ(*shownName, "Gear lever");
    EXPECT_EQ(frame->document().NameOf(9), "Landing gear");

    Click(frame->undoButton);
    EXPECT_EQ(frame->document().NameOf(9), "Gear lever") << "each name is one step";
    Click(frame->undoButton);
    EXPECT_EQ(frame->document().NameOf(9), "");
    EXPECT_EQ(AccessibleName(row.function), "Channel 9 function");
    EXPECT_EQ(AccessibleName(frame->keyButtons[model::SlotOf(9, 1)]), "Channel 9, UP or ON: F5");
    EXPECT_EQ(row.number->GetToolTipText(), "No name: click to name this channel");
    EXPECT_FALSE(Caption().StartsWith("*"));
}

TEST_F(ChannelNameTest, WhatCanBeNoNameIsRefusedWithATextAndChangesNothing) {
    NameByMenu(9, "Gear lever");
    const model::NamedImage named = frame->document().Shown();
    struct Case {
        std::optional<wxString> typed;
        std::string name;  // the channel's name after it
        const char* status;
    };
    const Case cases[] = {
        {wxString("Gear\tlever"), "Gear lever", frame::kNameRefusedText},
        {std::nullopt, "Gear lever", nullptr},  // cancelled
        {wxString("   "), "", nullptr},         // blanks take the name away
    };
    for (const Case& c : cases) {
        frame->status().Show(" before");
        NameByClick(9, c.typed);
        EXPECT_EQ(frame->document().NameOf(9), c.name);
        EXPECT_EQ(frame->status().Text(), c.status ? c.status : " before");
    }
    EXPECT_EQ(frame->document().Image(), named.image);
}

TEST_F(ChannelNameTest, TheSheetListsTheName) {
    NameByMenu(9, "Gear lever");
    const std::string html = sheet::RenderHtml(frame->document().Sheet());
    EXPECT_NE(html.find("<td>9</td><td>Gear lever</td><td>Pushbutton</td>"), std::string::npos)
        << html;
}

TEST_F(ChannelNameTest, AKeySentTwiceNamesTheOtherChannelByItsName) {
    // Channel 10 sends F5 too, as channel 9 does.
    frame->keys().SetSlotKeystroke(model::SlotOf(10, 1), 0, 0x3E);
    NameByMenu(9, "Gear lever");
    EXPECT_NE(frame->keyButtons[model::SlotOf(10, 1)]->GetToolTipText().Find(
                  "Same keystroke as channel 9 Gear lever, UP or ON"),
              wxNOT_FOUND)
        << frame->keyButtons[model::SlotOf(10, 1)]->GetToolTipText();
}

TEST_F(ChannelNameTest, APutKeepsTheNamesForTheBoardAndAReadOfItBringsThemBack) {
    NameByMenu(9, "Gear lever");
    ClickAndWait(frame->WxButton1);
    EXPECT_EQ(frame->status().Text(), board::kDownloadComplete);
    EXPECT_EQ(Remembered(L"SIM-B")[8], "Gear lever");
    EXPECT_FALSE(Caption().StartsWith("*")) << "the names are kept with the board written";

    NameByMenu(9, "Renamed");
    ClickAndWait(frame->WxButton3);  // Get
    EXPECT_EQ(frame->document().NameOf(9), "Gear lever") << "the board's names come back";
    EXPECT_EQ(AccessibleName(frame->rows[8].function), "Channel 9 (Gear lever) function");

    Choose(frame->Selection, 0);  // SIM-A, never named here
    ASSERT_TRUE(WaitForBoard(*frame));
    EXPECT_EQ(frame->document().Names(), model::ChannelNames{});
    Choose(frame->Selection, 1);
    ASSERT_TRUE(WaitForBoard(*frame));
    EXPECT_EQ(frame->document().NameOf(9), "Gear lever");
}

TEST_F(ChannelNameTest, NamesThatCannotBeKeptSaySoAfterAWriteThatWorked) {
    std::filesystem::create_directories(data.path() / "encoder-board-tool");
    WriteBytes(data.path() / "encoder-board-tool" / "names", "a file where the folder would be");
    NameByMenu(9, "Gear lever");
    ClickAndWait(frame->WxButton1);
    EXPECT_EQ(hid->Image(second), frame->document().Image()) << "the board is written";
    EXPECT_EQ(frame->status().Text(), frame::kNamesNotKeptText);
}

TEST_F(ChannelNameTest, AFileGivesItsNamesAndOneWithoutNamesKeepsTheBoards) {
    NameByMenu(9, "Gear lever");
    ClickAndWait(frame->WxButton1);  // SIM-B keeps the name
    model::NamedImage named(board::DemoImage(0));
    named.names[2] = "HDG knob";
    ASSERT_TRUE(file::SaveConfiguration(named, data.File("named.xml")));
    ASSERT_TRUE(file::SaveConfiguration(board::DemoImage(0), data.File("unnamed.xml")));
    const auto load = [&](const char* name) {
        frame->files().promptForPath = [&, name](wxFileDialog&) -> std::optional<wxString> {
            return wxString::FromUTF8(data.File(name));
        };
        Click(frame->WxButton2);
    };

    load("named.xml");
    EXPECT_EQ(frame->document().Shown(), named) << "the file's names win";
    EXPECT_EQ(frame->rows[2].number->GetToolTipText(), "HDG knob");

    load("unnamed.xml");
    EXPECT_EQ(frame->document().NameOf(3), "");
    EXPECT_EQ(frame->document().NameOf(9), "Gear lever") << "those of the board in use";

    // Saved, the names go into the file.
    frame->files().promptForPath = [&](wxFileDialog&) -> std::optional<wxString> {
        return wxString::FromUTF8(data.File("saved.xml"));
    };
    ASSERT_TRUE(frame->files().Save());
    model::NamedImage saved;
    ASSERT_EQ(file::LoadConfiguration(data.File("saved.xml"), saved), file::LoadResult::Loaded);
    EXPECT_EQ(saved, frame->document().Shown());
}

#ifdef __WXGTK__
// The whole way by keyboard: Shift+F10 on the focused number, Down and Enter for "Name this
// channel…", the name typed and Enter; then Space on the number, a letter and Escape, which
// changes nothing.
TEST_F(ChannelNameTest, NamedByRealKeyPresses) {
    frame::ChannelRows& rows = frame->channels();
    rows.promptForMenuItem = frame::ShowPopupMenu;
    int answered = 0;  // dialogs that have closed
    rows.promptForName = [&](frame::NameDialog& dialog) {
        const std::optional<wxString> answer = rows.AskForName(dialog);
        ++answered;
        return answer;
    };
    wxButton* number = frame->rows[8].number;
    number->SetFocus();
    Yield();
    // Without a window manager (Xvfb) a new dialog does not get the keyboard by itself.
    ASSERT_TRUE(
        RunXdotool("key --delay 300 shift+F10 Down Return search --sync --onlyvisible --name "
                   "\"Name this channel\" windowfocus --sync key --delay 100 G e a r space l e "
                   "v e r Return"));
    ASSERT_TRUE(WaitFor(
        "the name typed", [&] { return frame->document().NameOf(9) == "Gear lever"; },
        std::chrono::milliseconds(10000)));

    number->SetFocus();
    ASSERT_TRUE(
        RunXdotool("search --onlyvisible --name Keyboard windowfocus --sync key --delay 300 "
                   "space search --sync --onlyvisible --name \"Name this channel\" windowfocus "
                   "--sync key --delay 300 x Escape"));
    ASSERT_TRUE(WaitFor(
        "the second dialog to close", [&] { return answered == 2; },
        std::chrono::milliseconds(10000)));
    EXPECT_EQ(frame->document().NameOf(9), "Gear lever") << "Escape changes nothing";
    EXPECT_EQ(wxWindow::FindFocus(), number) << "the keyboard goes on from the number";
}
#endif

}  // namespace
