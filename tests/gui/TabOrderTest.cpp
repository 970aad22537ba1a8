// The order of the channel page's controls, and keyboard navigation with real key presses: Tab
// goes round every control a user sees, in the order they were made, and never stops on the
// window that catches keys for a key button; Space or Enter on a key button starts its capture.
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "frame/ControlTables.h"
#include "tests/support/Waits.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

// The innermost window under `root` that holds the keyboard focus, or nothing. On GTK, wx does
// not see the focus inside a choice (it sits on the choice's inner button), so ask GTK.
wxWindow* FocusedWindow(wxWindow* root) {
#ifdef __WXGTK__
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(root->GetHandle()));
    if (!focus) return nullptr;
    auto holds = [focus](wxWindow* w) {
        auto* widget = static_cast<GtkWidget*>(w->GetHandle());
        return widget == focus || gtk_widget_is_ancestor(focus, widget);
    };
    wxWindow* found = nullptr;
    for (wxWindow* at = root; at;) {
        wxWindow* inner = nullptr;
        for (wxWindow* child : at->GetChildren()) {
            if (!child->IsTopLevel() && holds(child)) inner = child;
        }
        if (inner) found = inner;
        at = inner;
    }
    return found;
#else
    (void)root;
    return wxWindow::FindFocus();
#endif
}

// The control that holds the focus when `focused` is a part of a composite control (the list's
// rows), else `focused` itself.
wxWindow* ControlOf(wxWindow* focused) {
    wxWindow* parent = focused ? focused->GetParent() : nullptr;
    return dynamic_cast<wxListCtrl*>(parent) ? parent : focused;
}

// The controls under `root` that Tab should stop on, in window order: those shown, enabled and
// taking the focus from the keyboard.
void CollectTabStops(wxWindow* root, std::vector<wxWindow*>& stops) {
    for (wxWindow* child : root->GetChildren()) {
        if (dynamic_cast<wxControl*>(child) && child->IsShownOnScreen() && child->IsEnabled() &&
            child->AcceptsFocusFromKeyboard()) {
            stops.push_back(child);
        }
        CollectTabStops(child, stops);
    }
}

// The class word of a member name and the wx class it stands for.
struct ClassWord {
    frame::ControlClass kind;
    const char* word;
    bool (*is)(wxWindow*);
};
const ClassWord kClassWords[] = {
    {frame::ControlClass::CheckBox, "WxCheckBox",
     [](wxWindow* w) { return !!dynamic_cast<wxCheckBox*>(w); }},
    {frame::ControlClass::Choice, "WxChoice",
     [](wxWindow* w) { return !!dynamic_cast<wxChoice*>(w); }},
    {frame::ControlClass::Button, "WxButton",
     [](wxWindow* w) { return !!dynamic_cast<wxButton*>(w); }},
    {frame::ControlClass::StaticText, "WxStaticText",
     [](wxWindow* w) { return !!dynamic_cast<wxStaticText*>(w); }},
    {frame::ControlClass::StaticBox, "WxStaticBox",
     [](wxWindow* w) { return !!dynamic_cast<wxStaticBox*>(w); }},
    {frame::ControlClass::StaticLine, "WxStaticLine",
     [](wxWindow* w) { return !!dynamic_cast<wxStaticLine*>(w); }},
    // A channel's number keeps the name of the text it was; it is a flat button now.
    {frame::ControlClass::ChannelNumber, "WxStaticText",
     [](wxWindow* w) { return !!dynamic_cast<wxButton*>(w); }},
};

const ClassWord& WordOf(frame::ControlClass kind) {
    return *std::find_if(std::begin(kClassWords), std::end(kClassWords),
                         [kind](const ClassWord& c) { return c.kind == kind; });
}

// The windows' names, sorted, so that a failure says which are missing.
std::vector<std::string> SortedNames(const std::vector<wxWindow*>& windows) {
    std::vector<std::string> names;
    for (wxWindow* w : windows) names.push_back(w->GetName().utf8_string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

class TabOrderTest : public DemoBoardWindowTest {
  protected:
    void SetUp() override {
        DemoBoardWindowTest::SetUp();
        catcher = KeyReceiver(frame);
        ASSERT_NE(catcher, nullptr);
    }
    // Presses Tab and waits until the focus has left `from`; where it went, or nothing.
    wxWindow* PressTab(wxWindow* from) {
        sim.Char(WXK_TAB);
        if (!WaitFor("Tab to move the focus on",
                     [&] { return ControlOf(FocusedWindow(frame)) != from; })) {
            ADD_FAILURE() << "Tab stayed on " << from->GetName();
            return nullptr;
        }
        return ControlOf(FocusedWindow(frame));
    }
    // Presses Tab until the focus comes back to `start`; the windows it stopped on, in order.
    std::vector<wxWindow*> TabRound(wxWindow* start) {
        start->SetFocus();
        EXPECT_TRUE(WaitFor("the focus on the first control",
                            [&] { return FocusedWindow(frame) == start; }));
        std::vector<wxWindow*> visited{start};
        for (wxWindow* at = PressTab(start); at && at != start; at = PressTab(at)) {
            visited.push_back(at);
            if (visited.size() > 1000) {
                ADD_FAILURE() << "Tab never came back to " << start->GetName();
                break;
            }
        }
        return visited;
    }

    // Presses Tab from "Enumerate" until `target` holds the focus; false when Tab never got there.
    bool TabTo(wxWindow* target) {
        frame->WxButton5->SetFocus();
        if (!WaitFor("the focus on Enumerate",
                     [&] { return FocusedWindow(frame) == frame->WxButton5; }))
            return false;
        wxWindow* at = frame->WxButton5;
        for (int presses = 0; at && at != target && presses < 1000; ++presses) at = PressTab(at);
        return at == target;
    }

    wxWindow* catcher = nullptr;
    wxUIActionSimulator sim;
};

TEST_F(TabOrderTest, ChannelPageChildrenComeInTheOrderOfTheTable) {
    const std::vector<frame::PageControl> order = frame::ChannelPageOrder();
    const wxWindowList& children = frame->WxNoteBookPage1->GetChildren();
    ASSERT_EQ(children.size(), order.size());
    std::set<int> ids;
    auto child = children.begin();
    for (const frame::PageControl& c : order) {
        wxWindow* window = *child++;
        const ClassWord& word = WordOf(c.kind);
        const wxString name = wxString::Format("%s%d", word.word, c.number);
        EXPECT_TRUE(word.is(window)) << name;
        // Group boxes and lines keep wx's default names; their window IDs tell them apart.
        if (c.kind == frame::ControlClass::StaticBox || c.kind == frame::ControlClass::StaticLine) {
            EXPECT_EQ(window->GetId(), frame::ChannelPageDecoration(c.kind, c.number).id) << name;
        } else {
            EXPECT_EQ(window->GetName(), name);
        }
        ids.insert(window->GetId());
    }
    EXPECT_EQ(ids.size(), order.size()) << "each control is made once";

    // Where the designer's order turns: runs that follow each other, and runs that count down.
    const std::pair<const char*, const char*> neighbours[] = {
        {"WxCheckBox1", "WxCheckBox2"},     {"WxChoice40", "WxChoice1"},
        {"WxButton38", "WxChoice9"},        {"WxButton54", "WxButton53"},
        {"WxButton47", "WxButton55"},       {"WxButton62", "WxButton70"},
        {"WxButton63", "WxButton73"},       {"WxButton104", "WxChoice17"},
        {"WxChoice24", "WxStaticText8"},    {"WxStaticText31", "WxStaticText25"},
        {"WxStaticText25", "WxCheckBox3"},  {"WxStaticText30", "WxCheckBox17"},
        {"WxCheckBox32", "WxStaticText32"},
    };
    for (const auto& [first, next] : neighbours) {
        auto at = std::find_if(children.begin(), children.end(),
                               [&](wxWindow* w) { return w->GetName() == first; });
        ASSERT_NE(at, children.end()) << first;
        ASSERT_NE(++at, children.end()) << first;
        EXPECT_EQ((*at)->GetName(), next) << "after " << first;
    }
}

TEST_F(TabOrderTest, TabVisitsEveryShownControlOfEachPage) {
    for (int page : {0, 1, 2}) {
        frame->Notebook1->ChangeSelection(page);
        Yield();
        std::vector<wxWindow*> expected;
        CollectTabStops(frame, expected);
        const std::vector<wxWindow*> visited = TabRound(frame->WxButton5);
        for (wxWindow* window : visited) {
            EXPECT_NE(window, catcher) << "page " << page;
            EXPECT_TRUE(window->IsShownOnScreen()) << window->GetName();
        }
        EXPECT_EQ(SortedNames(visited), SortedNames(expected))
            << "each shown control once, page " << page;

        // Within the page, Tab follows the order in which its controls were made.
        wxWindow* shown = frame->Notebook1->GetPage(page);
        std::vector<wxWindow*> pageStops, pageVisits;
        CollectTabStops(shown, pageStops);
        std::copy_if(visited.begin(), visited.end(), std::back_inserter(pageVisits),
                     [&](wxWindow* w) { return w->GetParent() == shown; });
        EXPECT_EQ(pageVisits, pageStops) << "page " << page;
    }
}

TEST_F(TabOrderTest, TabWhileAButtonWaitsIsItsKeyThenMovesOn) {
    Click(frame->keyButtons[0]);
    ASSERT_TRUE(
        WaitFor("the focus on the key catcher", [&] { return FocusedWindow(frame) == catcher; }));
    sim.Char(WXK_TAB);
    ASSERT_TRUE(WaitFor("the Tab key to be taken", [&] { return frame->keys().KeyButton() == 0; }));
    EXPECT_EQ(frame->document().Image().UsageID[0], 0x2B);
    EXPECT_EQ(frame->keyButtons[0]->GetLabel(), " Tab");
    ASSERT_TRUE(WaitFor("the focus back on the key button", [&] {
        return FocusedWindow(frame) == frame->keyButtons[0];
    })) << "the button just set has the focus back";

    wxWindow* next = PressTab(frame->keyButtons[0]);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsShownOnScreen()) << next->GetName();
    EXPECT_EQ(next->GetParent(), frame->WxNoteBookPage1) << "Tab goes on through the grid";
    EXPECT_EQ(frame->document().Image().UsageID[0], 0x2B)
        << "no slot waits, so Tab only moves the focus";
}

TEST_F(TabOrderTest, TabFromTheCatcherAfterAWaitAClickEndedMovesOnAsFromTheLastControl) {
    // The catcher is made after every control: from it, Tab wraps round to the first stop and
    // Shift+Tab goes back to the last.
    std::vector<wxWindow*> stops;
    CollectTabStops(frame, stops);
    ASSERT_FALSE(stops.empty());
    struct Case {
        int modifiers;
        wxWindow* expected;
    };
    const Case cases[] = {{wxMOD_NONE, stops.front()}, {wxMOD_SHIFT, stops.back()}};
    const uint8_t usage = frame->document().Image().UsageID[0];
    for (const Case& c : cases) {
        Click(frame->keyButtons[0]);
        ASSERT_TRUE(WaitFor("the focus on the key catcher",
                            [&] { return FocusedWindow(frame) == catcher; }));
        Click(frame->keyButtons[0]);  // cancels; the catcher keeps the focus
        ASSERT_EQ(frame->keys().KeyButton(), 0);
        sim.Char(WXK_TAB, c.modifiers);
        EXPECT_TRUE(WaitFor("the focus to move with Tab",
                            [&] { return ControlOf(FocusedWindow(frame)) == c.expected; }))
            << "modifiers " << c.modifiers << ": expected on " << c.expected->GetName()
            << ", the focus is on "
            << (FocusedWindow(frame) ? FocusedWindow(frame)->GetName() : wxString("nothing"));
        EXPECT_EQ(frame->document().Image().UsageID[0], usage)
            << "no slot waits, so Tab only moves the focus";
    }
}

TEST_F(TabOrderTest, TabToAKeyButtonThenSpaceOrEnterCapturesTheNextKeyWhateverItIs) {
    struct Case {
        int activate;  // pressed on the focused key button
        int next;      // the key it then takes
        uint8_t usage;
        const char* label;
    };
    const Case cases[] = {
        {WXK_SPACE, WXK_RETURN, 0x28, " Enter"},
        {WXK_RETURN, WXK_SPACE, 0x2C, " Spc"},
        {WXK_SPACE, WXK_SPACE, 0x2C, " Spc"},
    };
    const int slot = model::SlotOf(1, 2);
    wxButton* button = frame->keyButtons[slot];
    ASSERT_TRUE(TabTo(button)) << "Tab reaches the key button";
    for (const Case& c : cases) {
        sim.Char(c.activate);
        ASSERT_TRUE(WaitFor("the focused key button to wait for a key",
                            [&] { return frame->keys().KeyButton() == slot + 1; }))
            << "key " << c.activate << " on the focused button starts a capture";
        sim.Char(c.next);
        ASSERT_TRUE(WaitFor("the next key to be taken", [&] {
            return frame->keys().KeyButton() == 0;
        })) << "the next key is taken";
        EXPECT_EQ(frame->document().Image().UsageID[slot], c.usage);
        EXPECT_EQ(button->GetLabel(), c.label);
        EXPECT_NE(button->GetBackgroundColour(), frame->colours.waiting) << "no longer waiting";
        ASSERT_TRUE(WaitFor("the focus back on the key button", [&] {
            return FocusedWindow(frame) == button;
        })) << "the focus is back on the button, ready for the next edit";
    }
}
