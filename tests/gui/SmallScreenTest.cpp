// The window on a screen too small for it: at a large text size the layout can outgrow the screen.
// The frame then lies within the screen's work area and its content scrolls, so that every control
// can be brought into view; where the window fits, nothing scrolls. Runs on the usual test screen
// and, as CTest entries of their own, on a 1366x768 screen at text scaling 1.25 and 1.5.
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>

#include <string>

#include "frame/ScreenFit.h"
#include "frame/platform/LayoutScale.h"
#include "frame/platform/Toolkit.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

class SmallScreenTest : public WindowTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }

    wxScrolledWindow* Content() const {
        return dynamic_cast<wxScrolledWindow*>(frame->clientPanel);
    }
    wxRect WorkArea() const {
        const int display = wxDisplay::GetFromWindow(frame);
        return wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    }
    // The frame's size at this run's text size, whether or not the screen holds it.
    wxSize WantedSize() const {
        const double scale = frame::UserTextScale(frame).layout;
        return wxSize(frame::Scaled(1146, scale), frame::Scaled(660, scale));
    }
};

// The part of the content the user sees, on the screen.
wxRect VisibleArea(wxScrolledWindow* content) {
    return wxRect(content->GetScreenPosition(), content->GetClientSize());
}

// What can be seen of `control` at all, on the screen: the part of it inside all its parents
// below `content` (a text longer than its page shows up to the page's edge).
wxRect Seeable(wxScrolledWindow* content, wxWindow* control) {
    wxRect r = control->GetScreenRect();
    for (wxWindow* parent = control->GetParent(); parent && parent != content;
         parent = parent->GetParent()) {
        r.Intersect(parent->GetScreenRect());
    }
    return r;
}

// Scrolls `content` so that the corner `corner` (0 top-left, 1 bottom-right) of what can be seen
// of `control` is as near the same corner of the view as scrolling allows; that corner's pixel
// on the screen then.
wxPoint BringCornerIntoView(wxScrolledWindow* content, wxWindow* control, int corner) {
    int stepX = 1, stepY = 1;
    content->GetScrollPixelsPerUnit(&stepX, &stepY);
    const wxRect seeable = Seeable(content, control);
    const wxPoint inContent =
        content->CalcUnscrolledPosition(content->ScreenToClient(seeable.GetPosition()));
    const wxSize view = content->GetClientSize();
    wxPoint start;
    if (corner == 0) {
        start = wxPoint(inContent.x / stepX, inContent.y / stepY);
    } else {
        const wxPoint end = inContent + seeable.GetSize();
        start = wxPoint((end.x - view.x + stepX - 1) / stepX, (end.y - view.y + stepY - 1) / stepY);
    }
    content->Scroll(std::max(0, start.x), std::max(0, start.y));
    wxYield();
    const wxRect moved = Seeable(content, control);
    return corner == 0 ? moved.GetTopLeft() : moved.GetBottomRight();
}

// Every control under `root` that is shown on the screen.
void CollectShown(wxWindow* root, std::vector<wxWindow*>& shown) {
    for (wxWindow* child : root->GetChildren()) {
        if (!child->IsShownOnScreen() || child->GetSize().x <= 1) continue;
        shown.push_back(child);
        CollectShown(child, shown);
    }
}

}  // namespace

TEST_F(SmallScreenTest, TheFrameLiesWithinTheWorkAreaAndEveryControlCanBeScrolledIntoView) {
    wxScrolledWindow* content = Content();
    ASSERT_NE(content, nullptr);
    const wxRect workArea = WorkArea();
    // A window manager places the window itself, and the window moves back onto the work area.
    EXPECT_TRUE(WaitFor("the frame to lie within the work area",
                        [&] { return workArea.Contains(frame->GetScreenRect()); }))
        << "frame at " << frame->GetScreenRect().x << "," << frame->GetScreenRect().y << " "
        << frame->GetSize().x << "x" << frame->GetSize().y << ", work area " << workArea.width
        << "x" << workArea.height;
    EXPECT_TRUE(workArea.Contains(frame->GetStatusBar()->GetScreenRect()));

    for (size_t page = 0; page < frame->Notebook1->GetPageCount(); ++page) {
        frame->Notebook1->ChangeSelection(page);
        wxYield();
        std::vector<wxWindow*> controls;
        CollectShown(content, controls);
        for (wxWindow* control : controls) {
            SCOPED_TRACE("page " + std::to_string(page) + ", " + control->GetName().utf8_string() +
                         " \"" + control->GetLabel().utf8_string() + "\"");
            for (int corner : {0, 1}) {
                const wxPoint shown = BringCornerIntoView(content, control, corner);
                EXPECT_TRUE(VisibleArea(content).Contains(shown))
                    << "corner " << corner << " at " << shown.x << "," << shown.y;
            }
        }
    }
}

TEST_F(SmallScreenTest, OnlyAWindowLargerThanTheScreenIsCutToItAndScrolls) {
    wxScrolledWindow* content = Content();
    ASSERT_NE(content, nullptr);
    const wxSize wanted = WantedSize();
    const wxRect workArea = WorkArea();
    const wxSize fitted(std::min(wanted.x, workArea.width), std::min(wanted.y, workArea.height));
    EXPECT_EQ(frame->GetSize(), fitted);
    EXPECT_EQ(content->GetViewStart(), wxPoint(0, 0));
    if (fitted == wanted) {
        // The frame at its own size holds all of its content: nothing scrolls.
        const wxSize room = content->GetVirtualSize();
        const wxSize view = content->GetClientSize();
        EXPECT_LE(room.x, view.x);
        EXPECT_LE(room.y, view.y);
    }
}

TEST_F(SmallScreenTest, AControlTakingTheFocusIsScrolledIntoViewButNotTheKeyCatcher) {
    wxScrolledWindow* content = Content();
    ASSERT_NE(content, nullptr);
    // The top bar's key layout toggle and channel 16's last key button, off the screen at 1.5.
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             frame->WxButton71, frame->keyButtons[model::SlotOf(16, 6)]}) {
        SCOPED_TRACE(control->GetName().utf8_string());
        content->Scroll(0, 0);
        control->SetFocus();
        wxYield();
        EXPECT_TRUE(VisibleArea(content).Contains(Seeable(content, control)));
    }
    // A key button's click gives the focus to the window that catches its key, at the content's
    // corner: the view stays where the user scrolled it.
    const wxPoint before = content->GetViewStart();
    KeyReceiver(frame)->SetFocus();
    wxYield();
    EXPECT_EQ(content->GetViewStart(), before);
}

TEST(FrameRectInTest, AFrameIsCutToTheWorkAreaOnlyWhereItIsLargerAndCentredInIt) {
    struct Case {
        wxRect workArea;
        wxSize wanted;
        wxRect expected;
    };
    const Case cases[] = {
        // It fits: its own size, centred.
        {{0, 0, 1366, 768}, {1146, 660}, {110, 54, 1146, 660}},
        // Too wide and too high, under a top panel and on a second display to the right.
        {{0, 27, 1366, 741}, {1433, 825}, {0, 27, 1366, 741}},
        {{1920, 0, 1366, 728}, {1719, 990}, {1920, 0, 1366, 728}},
        // Too wide only: the height stays, centred below a panel.
        {{0, 32, 1280, 992}, {1433, 825}, {0, 115, 1280, 825}},
        // Exactly the work area.
        {{0, 0, 1146, 660}, {1146, 660}, {0, 0, 1146, 660}},
    };
    for (const Case& c : cases) {
        const wxRect r = frame::FrameRectIn(c.workArea, c.wanted);
        EXPECT_EQ(r, c.expected) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}
