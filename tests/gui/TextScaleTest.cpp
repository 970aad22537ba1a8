// The window at the user's text size: the whole layout grows by the text's factor, and no text
// is cut. Runs at the desktop's default size and, as CTest entries of their own, under
// GDK_DPI_SCALE 1.25 and 1.5 (the desktop's text scaling acts the same way), and on Windows on a
// display scaled to 150 %.
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <string>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "board/DemoBoards.h"
#include "frame/ControlTables.h"
#include "frame/platform/LayoutScale.h"
#include "tests/gui/CutTexts.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

// The text scaling this run was started with.
double ExpectedScale() {
#ifdef __WXGTK__
    const char* scale = std::getenv("GDK_DPI_SCALE");
    return scale ? std::stod(scale) : 1.0;
#else
    // Wine's display, scaled where the run asks for it (tests/support/with-wine.sh).
    const char* dpi = std::getenv("ENCODERBOARD_WINE_DPI");
    return dpi ? std::stod(dpi) / 96 : 1.0;
#endif
}

int Scaled(int value) {
    return frame::Scaled(value, ExpectedScale());
}

class TextScaleTest : public WindowTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
    // The demo's board, with labels of every length in its key buttons and functions.
    void PlugIn(board::SimulatedHid& sim) override {
        sim.AddBoard(L"SIM-0001", board::DemoImage(1));
    }
};

}  // namespace

TEST_F(TextScaleTest, TheWholeLayoutGrowsByTheTextsFactor) {
    EXPECT_EQ(frame->GetSize(), wxSize(Scaled(1146), Scaled(660)));
    // A sample of each family: a top-bar button, a choice and a key button of the channel page,
    // a heading, and the Parameters page's edit.
    struct Case {
        wxWindow* control;
        wxRect design;
    };
    const Case cases[] = {
        {frame->WxButton5, {136, 39, 75, 25}},
        {frame->rows[15].function, {150, 76 + 15 * 24, 118, 23}},
        {frame->keyButtons[model::SlotOf(16, 6)], {946, 435, 128, 23}},
        {frame->WxEdit1, {123, 40, 50, 19}},
        {frame->undoButton, {1023, 39, 55, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->GetName().utf8_string());
        const wxRect design = c.design;
        const wxRect r = c.control->GetRect();
        const wxRect row(Scaled(design.x), Scaled(design.y), Scaled(design.width),
                         Scaled(design.height));
        // Windows gives a choice the height of its font, centred in its row once the layout has
        // grown: it starts no higher than its row, and its middle is not below the row's.
        EXPECT_GE(r.y, row.y);
        EXPECT_LE(r.y + r.height / 2.0, row.y + row.height / 2.0 + 1);
        if (!dynamic_cast<wxChoice*>(c.control)) {
            EXPECT_EQ(r.y, row.y);
            EXPECT_EQ(r.x, row.x);
            EXPECT_EQ(r.width, row.width);
        } else {
            // GTK widens a choice too narrow for its longest item about its middle.
            EXPECT_GE(r.width, row.width);
            EXPECT_NEAR(r.x + r.width / 2.0, row.x + row.width / 2.0, 0.5);
        }
    }
}

#ifdef __WXGTK__
TEST_F(TextScaleTest, NoTextIsCutOnAnyPage) {
    for (size_t page = 0; page < frame->Notebook1->GetPageCount(); ++page) {
        frame->Notebook1->ChangeSelection(page);
        Yield();
        std::vector<std::string> cut;
        CollectCutTexts(frame, cut);
        EXPECT_EQ(cut, std::vector<std::string>{}) << "page " << page;
    }
}
#endif
