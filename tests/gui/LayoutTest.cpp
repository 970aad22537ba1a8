// The window as built: names, IDs, positions, labels, tooltips and start states.
#include <wx/display.h>
#include <wx/notebook.h>

#include "frame/ControlTables.h"
#include "tests/support/Window.h"

using namespace testsupport;

using LayoutTest = WindowTest;

namespace {

// Windows sizes a drop-down list by its font, whatever size it is given: there it may be lower
// than the layout's height (never higher, so nothing overlaps), and keeps the layout's width.
void ExpectChoiceSize(const wxChoice* choice, wxSize size) {
#ifdef __WXMSW__
    EXPECT_EQ(choice->GetSize().x, size.x) << choice->GetName();
    EXPECT_LE(choice->GetSize().y, size.y) << choice->GetName();
#else
    EXPECT_EQ(choice->GetSize(), size) << choice->GetName();
#endif
}

// The function choice as the layout gives it, {150, 76} 118x23 in channel 1's row. GTK's combo
// box asks 4 pixels more for "Encoder + PushBtn" at the usual size: there it grows by 2 pixels on
// each side, which keeps it inside the borders of its column's box (147 to 270). Windows fits its
// font to the layout's width instead.
#ifdef __WXMSW__
constexpr int kFunctionChoiceX = 150;
constexpr int kFunctionChoiceWidth = 118;
#else
constexpr int kFunctionChoiceX = 148;
constexpr int kFunctionChoiceWidth = 122;
#endif

// wxMSW keeps a bare pattern together with the description that Windows' dialog shows.
#ifdef __WXMSW__
const char kXmlWildcard[] = ".xml files (*.xml)|*.xml";
#else
const char kXmlWildcard[] = "*.xml";
#endif

}  // namespace

TEST_F(LayoutTest, FrameIsCentredTitledAndSized) {
    EXPECT_EQ(frame->GetTitle(), "Keyboard Configuration Utility");
    EXPECT_EQ(frame->GetSize(), wxSize(1146, 660));
    EXPECT_EQ(frame->GetId(), 1);
    // The unsigned 0 selects the display by index; a plain 0 could also be read as a null window
    // pointer. GetGeometry gives the whole display, including any part a taskbar covers.
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const wxPoint pos = frame->GetPosition();
    // On a 1920 x 1080 display the expected corner is (387, 210): x may be off by 2 and y by 40.
    EXPECT_NEAR(pos.x, (screen.width - 1146) / 2, 2);
    EXPECT_NEAR(pos.y, (screen.height - 660) / 2, 40);  // the title bar may shift it
    EXPECT_EQ(frame->Notebook1->GetPageCount(), 4u);
    EXPECT_EQ(frame->Notebook1->GetPageText(0), "Input Channels 1 ...  16");
    EXPECT_EQ(frame->Notebook1->GetPageText(1), "Parameters");
    EXPECT_EQ(frame->Notebook1->GetPageText(2), "Test");
    EXPECT_EQ(frame->Notebook1->GetPageText(3), "Sheet");
    EXPECT_EQ(frame->Notebook1->GetSelection(), 0);
}

TEST_F(LayoutTest, KeyButtonsByNameIdPositionAndTooltip) {
    struct Case {
        const char* name;
        int id;
        wxPoint position;
        int column;
    };
    const Case cases[] = {
        {"WxButton7", 1449, {276, 75}, 1},   {"WxButton31", 1557, {678, 74}, 4},
        {"WxButton19", 1489, {410, 172}, 2}, {"WxButton47", 1860, {946, 75}, 6},
        {"WxButton70", 2024, {410, 435}, 2}, {"WxButton63", 2031, {410, 267}, 2},
        {"WxButton99", 2298, {812, 387}, 5}, {"WxButton104", 2303, {946, 435}, 6},
        {"WxButton88", 2167, {678, 435}, 4}, {"WxButton54", 1853, {946, 243}, 6},
    };
    for (const auto& c : cases) {
        auto* button = Find<wxButton>(frame, c.name);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->GetId(), c.id) << c.name;
        EXPECT_EQ(button->GetPosition(), c.position) << c.name;
        EXPECT_EQ(button->GetSize(), wxSize(128, 23)) << c.name;
        EXPECT_EQ(button->GetToolTipText(), frame::KeyColumnTooltip(c.column)) << c.name;
    }
    // Columns 3 and 4 are the secondary encoder's, as 1 and 2 are the primary's.
    for (int column : {3, 4}) {
        EXPECT_NE(wxString(frame::KeyColumnTooltip(column)).Find("secondary encoder"), wxNOT_FOUND)
            << column;
    }
    // Every slot's button is the table's, and each sits in its channel's row.
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        const auto& k = frame::KeyButtons()[slot];
        wxButton* button = frame->keyButtons[slot];
        EXPECT_EQ(button->GetName(), wxString::Format("WxButton%d", k.number));
        EXPECT_EQ(button->GetId(), k.id);
        const int rowY = 75 + 24 * (model::ChannelOfSlot(slot) - 1);
        const bool offGrid = k.number == 31 || k.number == 19;
        EXPECT_EQ(button->GetPosition().y, rowY + (offGrid ? (k.number == 31 ? -1 : 1) : 0))
            << slot;
        EXPECT_TRUE(button->IsEnabled());
        EXPECT_EQ(button->GetLabel(), "");
    }
}

TEST_F(LayoutTest, ChannelRowsStartEmpty) {
    for (int ch = 1; ch <= 16; ++ch) {
        const auto& row = frame->rows[ch - 1];
        const int r = ch - 1;
        EXPECT_EQ(row.number->GetLabel(), wxString::Format("%d", ch));
        EXPECT_EQ(row.number->GetPosition().x, ch <= 9 ? 16 : 11);
        EXPECT_TRUE(row.number->GetFont().GetStyle() == wxFONTSTYLE_ITALIC);
        EXPECT_EQ(row.number->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(row.number->GetFont().GetPointSize(), 11);
        EXPECT_EQ(row.phaseB->GetPosition(), wxPoint(40, 79 + 24 * r));
        EXPECT_EQ(row.overrun->GetPosition(), wxPoint(66, 79 + 24 * r));
        EXPECT_EQ(row.reduction->GetPosition(), wxPoint(96, 76 + 24 * r));
        EXPECT_EQ(row.function->GetPosition(), wxPoint(kFunctionChoiceX, 76 + 24 * r));
        EXPECT_EQ(row.function->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(row.reduction->GetSelection(), wxNOT_FOUND);
        EXPECT_FALSE(row.phaseB->GetValue());
        EXPECT_FALSE(row.overrun->GetValue());
        EXPECT_EQ(row.function->GetCount(), 7u);
        EXPECT_EQ(row.function->GetString(6), "-");
        EXPECT_EQ(row.function->GetString(5), "Switch (ON + OFF)");
        ASSERT_EQ(row.reduction->GetCount(), 8u);
        EXPECT_EQ(row.reduction->GetString(2), "1:3");
        EXPECT_EQ(row.phaseB->GetToolTipText(),
                  "Discard phase B changes  of encoder on this channel");
    }
    EXPECT_EQ(Find<wxChoice>(frame, "WxChoice33"), frame->rows[0].reduction);
    EXPECT_EQ(Find<wxChoice>(frame, "WxChoice17"), frame->rows[8].reduction);
    EXPECT_EQ(Find<wxCheckBox>(frame, "WxCheckBox32"), frame->rows[15].overrun);
    EXPECT_EQ(frame->rows[8].reduction->GetId(), 2332);
    EXPECT_EQ(frame->rows[15].function->GetId(), 1689);
}

TEST_F(LayoutTest, TopBarAndParametersPage) {
    struct Case {
        const char* name;
        const char* label;
        wxPoint position;
        const char* tooltip;
    };
    const Case cases[] = {
        {"WxButton5", "Enumerate", {136, 39}, "Re-Enumerate USB devices"},
        {"WxButton3", "Get", {248, 39}, "Read configuration from encoder board"},
        {"WxButton1", "Put", {341, 39}, "Write configuration to encoder board"},
        {"WxButton6", "Save", {547, 39}, "Write configuration data to XML file (Ctrl+S)"},
        {"WxButton2", "Load", {457, 39}, "Read configuration data from XML file (Ctrl+O)"},
        {"WxButton4", "Exit", {665, 39}, "Exit program (Ctrl+Q)"},
        {"WxButton71", "VOZAvavir -->", {885, 39}, "Toggle between fixed and custom key layout"},
    };
    for (const auto& c : cases) {
        auto* button = Find<wxButton>(frame, c.name);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->GetLabel(), c.label);
        EXPECT_EQ(button->GetPosition(), c.position) << c.name;
        EXPECT_EQ(button->GetToolTipText(), c.tooltip);
    }
    EXPECT_EQ(frame->Selection->GetCount(), 0u);
    EXPECT_EQ(frame->Selection->GetPosition(), wxPoint(34, 40));
    EXPECT_EQ(frame->WxStaticText7->GetLabel(), "V " ENCODERBOARD_VERSION);
    EXPECT_EQ(frame->WxEdit1->GetName(), "WxEdit1");
    EXPECT_EQ(frame->WxEdit1->GetPosition(), wxPoint(123, 40));
    EXPECT_EQ(frame->WxStaticText6->GetFont().GetPointSize(), 14);
    EXPECT_EQ(frame->WxStatusBar1->GetFieldsCount(), 1);
    EXPECT_EQ(frame->files().SaveFileDialog().GetWildcard(), kXmlWildcard);
    EXPECT_TRUE(frame->files().SaveFileDialog().HasFlag(wxFD_OVERWRITE_PROMPT));
    EXPECT_EQ(frame->files().SaveFileDialog().GetMessage(), "Choose a file");
    EXPECT_EQ(frame->files().OpenFileDialog().GetWildcard(), kXmlWildcard);
    EXPECT_TRUE(frame->files().OpenFileDialog().HasFlag(wxFD_OPEN));
    EXPECT_EQ(&frame->files().OpenFileDialog(), &frame->files().OpenFileDialog())
        << "made once, then reused";
}

TEST_F(LayoutTest, ControlsFitTheirFixedSizes) {
    // GTK grows a control to its theme's minimum size; every control must keep the layout's size.
    for (wxButton* button : frame->keyButtons) EXPECT_EQ(button->GetSize(), wxSize(128, 23));
    for (const auto& row : frame->rows) {
        ExpectChoiceSize(row.function, wxSize(kFunctionChoiceWidth, 23));
        ExpectChoiceSize(row.reduction, wxSize(45, 23));
        EXPECT_EQ(row.phaseB->GetSize(), wxSize(17, 17));
    }
    EXPECT_EQ(frame->WxEdit1->GetSize(), wxSize(50, 19));
    ExpectChoiceSize(frame->Selection, wxSize(90, 23));
    EXPECT_EQ(frame->WxButton71->GetSize(), wxSize(128, 25));
}
