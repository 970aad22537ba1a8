// The key menu of a key button: "Choose key…" picks a keystroke from lists, "Clear key" leaves
// the slot without a key; each is one undo step, and neither is offered where a click would not
// start a capture.
#include <wx/listbox.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "frame/ZUV_IrudFrm.h"
#include "keys/KeyGroups.h"
#include "model/Keystrokes.h"
#include "tests/support/Input.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

constexpr uint8_t kKeypad5 = 0x5D;

void Pick(wxListBox* list, int index) {
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetInt(index);
    event.SetEventObject(list);
    list->HandleWindowEvent(event);
}

int IndexOf(keys::KeyGroup group, uint8_t usage) {
    const auto usages = frame::KeyChooser::KeysShownIn(group);
    for (size_t i = 0; i < usages.size(); ++i) {
        if (usages[i] == usage) return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

// The key menu asked for from the keyboard (Shift+F10 or the menu key).
void OpenKeyMenu(wxButton* button) {
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, button->GetId(), wxDefaultPosition);
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
    Yield();
}

}  // namespace

class KeyMenuTest : public DemoBoardWindowTest {
  protected:
    void Undo() {
        Click(frame->undoButton);
        Yield();
    }
    // The menu item the user picks; how often the menu was offered.
    int item = wxID_NONE;
    int offered = 0;
    void Prepare(ZUV_IrudFrm& window) override {
        DemoBoardWindowTest::Prepare(window);
        window.keys().promptForMenuItem = [this](wxWindow&, wxMenu& menu, const wxPoint&) {
            ++offered;
            EXPECT_EQ(menu.GetMenuItemCount(), 2u);
            return item;
        };
    }
};

TEST_F(KeyMenuTest, AKeypadKeyWithCtrlIsChosenThenClearedAndBothUndone) {
    const int slot = 0;  // channel 1, UP or ON: "Up" on the demo board
    wxButton* button = frame->keyButtons[slot];
    const model::ConfigImage before = frame->document().Image();
    wxString preview;
    frame->keys().promptForKey = [&](frame::KeyChooser& chooser) {
#ifdef __WXGTK__
        // Screen readers name the two lists.
        for (const auto& [list, name] :
             {std::pair{chooser.groups, "Group"}, std::pair{chooser.keyList, "Key"}}) {
            // The list itself, which a screen reader lands on with the focus.
            AtkObject* accessible = gtk_widget_get_accessible(list->GetConnectWidget());
            EXPECT_STREQ(atk_object_get_name(accessible), name);
        }
#endif
        // The dialog starts at the slot's keystroke.
        EXPECT_EQ(chooser.Usage(), before.UsageID[slot]);
        EXPECT_EQ(chooser.Modifier(), before.Modifier[slot]);
        Pick(chooser.groups, static_cast<int>(keys::KeyGroup::Keypad));
        Pick(chooser.keyList, IndexOf(keys::KeyGroup::Keypad, kKeypad5));
        chooser.modifiers[0]->SetValue(true);  // Ctrl
        wxCommandEvent tick(wxEVT_CHECKBOX, chooser.modifiers[0]->GetId());
        tick.SetEventObject(chooser.modifiers[0]);
        chooser.modifiers[0]->HandleWindowEvent(tick);
        preview = chooser.preview->GetLabel();
        return std::optional<frame::KeyGrid::Keystroke>({chooser.Modifier(), chooser.Usage()});
    };
    item = frame::KeyGrid::kChooseKeyItem;
    OpenKeyMenu(button);
    ASSERT_TRUE(WaitFor("the chosen key",
                        [&] { return frame->document().Image().UsageID[slot] == kKeypad5; }));
    EXPECT_EQ(frame->document().Image().Modifier[slot], model::kModCtrl);
    EXPECT_EQ(button->GetLabelText(), " ctl+Num5");
    EXPECT_EQ(preview, "The key button will show: ctl+Num5");
    const model::ConfigImage chosen = frame->document().Image();

    item = frame::KeyGrid::kClearKeyItem;
    OpenKeyMenu(button);
    EXPECT_EQ(frame->document().Image().UsageID[slot], 0);
    EXPECT_EQ(frame->document().Image().Modifier[slot], 0);
    EXPECT_EQ(button->GetLabelText(), " ");

    Undo();
    EXPECT_EQ(frame->document().Image(), chosen) << "clearing is one step";
    EXPECT_EQ(button->GetLabelText(), " ctl+Num5");
    Undo();
    EXPECT_EQ(frame->document().Image(), before) << "choosing is one step";
    EXPECT_EQ(button->GetLabelText(), " Up");
}

TEST_F(KeyMenuTest, TypingInTheListsFindsTheGroupAndTheKey) {
    const int slot = model::SlotOf(1, 1);
    frame->keys().promptForKey = [](frame::KeyChooser& chooser) {
        const auto type = [](wxListBox* list, const char* text) {
            for (const char* c = text; *c; ++c) {
                wxKeyEvent key(wxEVT_CHAR);
                key.m_uniChar = static_cast<wxChar>(*c);
                key.m_keyCode = *c;
                key.SetEventObject(list);
                list->HandleWindowEvent(key);
            }
        };
        type(chooser.groups, "fu");  // Function keys
        type(chooser.keyList, "f13");
        return std::optional<frame::KeyGrid::Keystroke>({chooser.Modifier(), chooser.Usage()});
    };
    item = frame::KeyGrid::kChooseKeyItem;
    OpenKeyMenu(frame->keyButtons[slot]);
    ASSERT_TRUE(WaitFor("the key typed for",
                        [&] { return frame->document().Image().UsageID[slot] == 0x68; }));
    EXPECT_EQ(frame->keyButtons[slot]->GetLabelText(), " F13");
}

TEST_F(KeyMenuTest, CancellingTheDialogChangesNothing) {
    const model::ConfigImage before = frame->document().Image();
    frame->keys().promptForKey = [](frame::KeyChooser& chooser) {
        Pick(chooser.groups, static_cast<int>(keys::KeyGroup::FunctionKeys));
        return std::optional<frame::KeyGrid::Keystroke>();
    };
    item = frame::KeyGrid::kChooseKeyItem;
    OpenKeyMenu(frame->keyButtons[0]);
    Yield();
    EXPECT_EQ(frame->document().Image(), before);
}

TEST_F(KeyMenuTest, NotOfferedOnAnUnusedSlotNorUnderTheFixedLayout) {
    const int unused = model::SlotOf(7, 1);  // channel 7 has no function on the demo board
    ASSERT_FALSE(frame->keyButtons[unused]->IsEnabled());
    item = frame::KeyGrid::kClearKeyItem;
    OpenKeyMenu(frame->keyButtons[unused]);
    EXPECT_EQ(offered, 0);

    Click(frame->WxButton71);  // the board's fixed key layout
    ASSERT_TRUE(model::FixedLayoutInUse(frame->document().Image()));
    const model::ConfigImage fixed = frame->document().Image();
    OpenKeyMenu(frame->keyButtons[0]);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(frame->document().Image(), fixed);
}

#ifdef __WXGTK__
// The whole way by keyboard, as a user without a pointer goes it: Shift+F10 on the focused key
// button, Down and Enter for "Choose key…", down the groups to "Keypad", Tab to its keys, down
// to Num5, Tab to Ctrl, Space, Alt+O; then Shift+F10, Down twice and Enter for "Clear key".
TEST_F(KeyMenuTest, ChosenAndClearedByRealKeyPresses) {
    frame->keys().promptForMenuItem =
        frame::KeyGrid::MenuPrompt([](wxWindow& owner, wxMenu& menu, const wxPoint& at) {
            return owner.GetPopupMenuSelectionFromUser(menu, at);
        });
    frame->keys().promptForKey = [this](frame::KeyChooser& chooser) {
        return frame->keys().AskForKey(chooser);
    };
    const int slot = 0;
    frame->keyButtons[slot]->SetFocus();
    Yield();
    // Without a window manager (Xvfb) a new dialog does not get the keyboard by itself.
    ASSERT_TRUE(
        RunXdotool("key --delay 300 shift+F10 Down Return search --sync --onlyvisible "
                   "--name Choose windowfocus --sync key --delay 150 Home Down Down "
                   "Down Tab Home Down Down Down Down Down Tab space alt+o"));
    ASSERT_TRUE(WaitFor(
        "the key chosen by keyboard",
        [&] { return frame->document().Image().UsageID[slot] == kKeypad5; },
        std::chrono::milliseconds(10000)));
    EXPECT_EQ(frame->document().Image().Modifier[slot], model::kModCtrl);
    EXPECT_EQ(frame->keyButtons[slot]->GetLabelText(), " ctl+Num5");

    frame->keyButtons[slot]->SetFocus();
    ASSERT_TRUE(
        RunXdotool("search --onlyvisible --name Keyboard windowfocus --sync key --delay "
                   "300 shift+F10 Down Down Return"));
    ASSERT_TRUE(WaitFor(
        "the key cleared by keyboard", [&] { return frame->document().Image().UsageID[slot] == 0; },
        std::chrono::milliseconds(5000)));
    EXPECT_EQ(frame->keyButtons[slot]->GetLabelText(), " ");
}
#endif
