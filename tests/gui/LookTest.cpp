// What a user sees of the window as the toolkit draws it: no control hidden under a group box
// around it, no text under another, no choice too narrow for its longest item, nothing cut off
// at a window's edge.
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <map>
#include <vector>

#ifdef __WXMSW__
#include <windows.h>
#endif
#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "board/DemoBoards.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

// The children of `parent` in the order the toolkit draws them: each one over those before it.
std::vector<wxWindow*> DrawingOrder(wxWindow* parent) {
    std::map<void*, wxWindow*> byHandle;
    for (wxWindow* child : parent->GetChildren()) byHandle[child->GetHandle()] = child;
    std::vector<wxWindow*> order;
    auto add = [&](void* handle) {
        if (auto found = byHandle.find(handle); found != byHandle.end()) {
            order.push_back(found->second);
        }
    };
#ifdef __WXMSW__
    // Windows' z-order: the top child first, each next one below it.
    for (HWND at = GetWindow(static_cast<HWND>(parent->GetHandle()), GW_CHILD); at;
         at = GetWindow(at, GW_HWNDNEXT)) {
        add(at);
    }
    std::reverse(order.begin(), order.end());
#elif defined(__WXGTK__)
    // The GTK container that holds a wx parent's controls draws them in the order it holds them
    // (a frame keeps its status bar elsewhere).
    auto box = std::find_if(parent->GetChildren().begin(), parent->GetChildren().end(),
                            [](wxWindow* w) { return !!dynamic_cast<wxStaticBox*>(w); });
    if (box == parent->GetChildren().end()) return order;
    GtkWidget* container = gtk_widget_get_parent(static_cast<GtkWidget*>((*box)->GetHandle()));
    GList* children = gtk_container_get_children(GTK_CONTAINER(container));
    for (GList* at = children; at; at = at->next) add(at->data);
    g_list_free(children);
#endif
    return order;
}

}  // namespace

class LookTest : public WindowTest {
  protected:
    // Two boards, so that the board choice holds entries.
    void PlugIn(board::SimulatedHid& hid) override {
        hid.AddBoard(L"SIM-0001", board::DemoImage(0));
        hid.AddBoard(L"SIM-0002", board::DemoImage(1));
    }
    // The windows that hold the controls, each with group boxes among them.
    std::vector<std::pair<const char*, wxWindow*>> Parents() const {
        return {{"top bar", frame->clientPanel},
                {"channel page", frame->WxNoteBookPage1},
                {"parameters page", frame->WxNoteBookPage3}};
    }
};

TEST_F(LookTest, ControlsAreDrawnOverTheGroupBoxesAroundThem) {
    for (const auto& [where, parent] : Parents()) {
        const std::vector<wxWindow*> order = DrawingOrder(parent);
        auto rank = [&order](wxWindow* w) {
            const auto at = std::find(order.begin(), order.end(), w);
            EXPECT_NE(at, order.end()) << w->GetName() << " is not drawn with its siblings";
            return at - order.begin();
        };
        int overlaps = 0;
        for (wxWindow* box : parent->GetChildren()) {
            if (!dynamic_cast<wxStaticBox*>(box)) continue;
            for (wxWindow* control : parent->GetChildren()) {
                if (dynamic_cast<wxStaticBox*>(control) || !control->IsShown() ||
                    !control->GetRect().Intersects(box->GetRect())) {
                    continue;
                }
                ++overlaps;
                EXPECT_GT(rank(control), rank(box))
                    << where << ": " << control->GetName() << " lies under the group box "
                    << box->GetLabel() << " (ID " << box->GetId() << ")";
            }
        }
        EXPECT_GT(overlaps, 0) << where << ": its group boxes surround controls";
    }
}

TEST_F(LookTest, NoTextLiesOverAnother) {
#ifndef __WXMSW__
    GTEST_SKIP() << "GTK draws a text on its parent's background; Windows paints its whole box";
#endif
    // A text's box is painted whole: one reaching over another hides part of it.
    for (const auto& [where, parent] : Parents()) {
        std::vector<wxStaticText*> texts;
        for (wxWindow* child : parent->GetChildren()) {
            auto* text = dynamic_cast<wxStaticText*>(child);
            if (text && text->IsShown()) texts.push_back(text);
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(texts[i]->GetRect().Intersects(texts[j]->GetRect()))
                    << where << ": \"" << texts[i]->GetLabel() << "\" and \""
                    << texts[j]->GetLabel() << "\" overlap";
            }
        }
    }
}

TEST_F(LookTest, EveryChoiceIsWideEnoughForItsLongestItem) {
#ifndef __WXMSW__
    // On GTK the scale test checks every choice against the combo box's own measure
    // (TextScaleTest.NoTextIsCutOnAnyPage), which wx's best size overstates by a pixel.
    GTEST_SKIP() << "checked with GTK's own measure in TextScaleTest";
#endif
    std::vector<wxChoice*> choices{frame->Selection};
    for (const auto& row : frame->rows) {
        choices.push_back(row.function);
        choices.push_back(row.reduction);
    }
    ASSERT_EQ(frame->Selection->GetCount(), 2u);
    for (wxChoice* choice : choices) {
        EXPECT_LE(choice->GetBestSize().x, choice->GetSize().x) << choice->GetName();
    }
}

TEST_F(LookTest, ChannelChoicesLieInsideTheirColumnsBoxes) {
    // A choice widened for its longest item stays off the lines of its column's box.
    auto boxLabelled = [&](const wxString& label) -> wxWindow* {
        for (wxWindow* child : frame->WxNoteBookPage1->GetChildren()) {
            if (dynamic_cast<wxStaticBox*>(child) && child->GetLabel() == label) return child;
        }
        return nullptr;
    };
    struct Column {
        const char* box;
        wxChoice* frame::ChannelRow::*choice;
    };
    for (const Column& column : {Column{"Function", &frame::ChannelRow::function},
                                 Column{"Reduct", &frame::ChannelRow::reduction}}) {
        const wxWindow* box = boxLabelled(column.box);
        ASSERT_NE(box, nullptr) << column.box;
        const wxRect inside = box->GetRect().Deflate(1);
        for (const frame::ChannelRow& row : frame->rows) {
            const wxRect r = (row.*column.choice)->GetRect();
            EXPECT_TRUE(inside.Contains(r))
                << column.box << ": " << (row.*column.choice)->GetName() << " at " << r.x << ","
                << r.y << " " << r.width << "x" << r.height << ", inside of the box " << inside.x
                << ".." << inside.GetRight();
        }
    }
}

TEST_F(LookTest, EveryControlLiesInsideItsParent) {
    for (const auto& [where, parent] : Parents()) {
        const wxRect inside(parent->GetClientSize());
        for (wxWindow* control : parent->GetChildren()) {
            // The frame keeps its status bar below its client area.
            if (!control->IsShown() || control == frame->GetStatusBar()) continue;
            const wxRect r = control->GetRect();
            EXPECT_TRUE(inside.Contains(r))
                << where << " of " << inside.width << "x" << inside.height << ": "
                << control->GetName() << " at " << r.x << "," << r.y << " " << r.width << "x"
                << r.height;
        }
    }
}
