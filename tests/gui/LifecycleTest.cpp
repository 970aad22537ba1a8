// First activation, page changes and closing.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "file/Backups.h"
#include "file/FileNames.h"
#include "tests/support/Input.h"
#include "tests/support/Window.h"

using namespace testsupport;

using LifecycleTest = WindowTest;

// The test body starts after the window's first activation, so it reads the result straight away:
// bytes 40 and 41 hold 10 and 5, and the two edit boxes show the same numbers.
TEST_F(LifecycleTest, FirstActivationWithoutBoardSetsTimingDefaults) {
    EXPECT_TRUE(frame->FirstActivationDone());
    EXPECT_EQ(frame->document().Image().Configuration[40], 10);
    EXPECT_EQ(frame->document().Image().Configuration[41], 5);
    EXPECT_EQ(frame->WxEdit1->GetValue(), "10");
    EXPECT_EQ(frame->WxEdit2->GetValue(), "5");
    EXPECT_EQ(frame->WxStaticText6->GetLabel(), "-.-.-.-");
    EXPECT_FALSE(frame->WxTimer1->IsRunning());

    // Later activations do nothing.
    SetInImage(frame, [&](model::ConfigImage& image) { image.Configuration[40] = 99; });
    // Byte 40 now holds 99, a value the defaults never give. If this second activation set the
    // defaults again, the byte would go back to 10.
    wxActivateEvent again(wxEVT_ACTIVATE, true, frame->GetId());
    frame->HandleWindowEvent(again);
    EXPECT_EQ(frame->document().Image().Configuration[40], 99);
}

namespace {

// What every control of `root` shows, one line per control in window order: its name, its value
// (text, selection, tick or label), whether it is enabled, and its colour, which carries state.
std::vector<std::string> ControlValues(wxWindow* root) {
    std::vector<std::string> lines;
    for (wxWindow* child : root->GetChildren()) {
        // A child that is no wxControl, such as a plain panel, gets no line of its own, but its
        // children are still visited below.
        if (auto* control = dynamic_cast<wxControl*>(child)) {
            wxString value;
            if (auto* text = dynamic_cast<wxTextCtrl*>(control)) {
                value = text->GetValue();
            } else if (auto* choice = dynamic_cast<wxChoice*>(control)) {
                // The index is written, so a choice with nothing selected reads -1.
                value << choice->GetSelection();
            } else if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
                value << box->GetValue();
            } else {
                // The notebook is a wxControl too and ends up here with its label. Its selected
                // page is therefore not part of its line, and turning a page does not by itself
                // count as a change.
                value = control->GetLabel();
            }
            const wxString line = control->GetName() + " '" + value + "' " +
                                  (control->IsEnabled() ? "enabled " : "disabled ") +
                                  control->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX);
            lines.push_back(line.utf8_string());
        }
        // Depth first: a container's line comes just before those of its children. The lists are
        // compared by index, so this order must be the same on every call.
        const std::vector<std::string> inner = ControlValues(child);
        lines.insert(lines.end(), inner.begin(), inner.end());
    }
    return lines;
}

// The lines that differ between two lists of control values, as "before -> after".
std::vector<std::string> Changes(const std::vector<std::string>& before,
                                 const std::vector<std::string>& after) {
    std::vector<std::string> changes;
    // Runs to the end of the longer list, so a control that appeared or vanished is reported
    // against "(none)". One added in the middle also shifts the lines after it, which then mostly
    // differ as well.
    for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const std::string was = i < before.size() ? before[i] : "(none)";
        const std::string is = i < after.size() ? after[i] : "(none)";
        if (was != is) changes.push_back(was + " -> " + is);
    }
    return changes;
}

}  // namespace

TEST_F(LifecycleTest, PageChangeChangesNothingElse) {
    // Something in every kind of control: functions, flags, reductions, keys, timing.
    SetInImage(frame, [&](model::ConfigImage& image) {
        image.Configuration[0] = 0x01;
        image.Configuration[16] = 3;
        image.Configuration[32] = 0x03;
        image.Modifier[0] = 0x01;
        image.UsageID[0] = 0x04;
        image.Configuration[model::kLengthByte] = 12;
    });
    // The controls must show the new image, and pending events must have run, before the state is
    // recorded. Otherwise a late redraw would look like an effect of the page change.
    frame->UpdateButtons();
    Yield();
    // A copy, not a reference: the comparison in the loop would otherwise set the document's image
    // against itself.
    const model::ConfigImage image = frame->document().Image();
    const wxString status = frame->status().Text();
    const std::vector<std::string> controls = ControlValues(frame);
    // Guards against a walk that finds few controls, with which the comparison below would pass
    // while checking little.
    ASSERT_GT(controls.size(), 200u);

    int pageChanges = 0;
    frame->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&](wxBookCtrlEvent& event) {
        ++pageChanges;
        event.Skip();  // on to the window's own handler
    });
    // The window starts on page 0, so each step goes to a different page (0 to 1, 1 to 2, 2 to 0)
    // and raises an event to wait for.
    for (const int page : {1, 2, 0}) {
        const int changesBefore = pageChanges;
        frame->Notebook1->SetSelection(page);  // raises the page-changed event, as a click does
        ASSERT_TRUE(
            WaitFor("the page-changed event", [&] { return pageChanges == changesBefore + 1; }))
            << "the page-changed event for page " << page;
        Yield();
        EXPECT_EQ(frame->Notebook1->GetSelection(), page);
        EXPECT_EQ(frame->document().Image(), image) << "page " << page;
        EXPECT_EQ(frame->status().Text(), status) << "page " << page;
        // Comparing the differences with an empty list makes a failure print just the controls
        // that changed, not both full lists.
        EXPECT_EQ(Changes(controls, ControlValues(frame)), std::vector<std::string>{})
            << "page " << page;
    }
}

namespace {

// A way the window is closed.
struct WayOut {
    const char* name;
    std::function<void(ZUV_IrudFrm&)> take;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WayOut. It makes failures show the name.
void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

// Each name becomes the end of a test's name, so it must be unique and made of letters, digits or
// underscores.
const WayOut kWaysOut[] = {
    {"ExitButton", [](ZUV_IrudFrm& window) { Click(window.WxButton4); }},
    {"CloseBox", [](ZUV_IrudFrm& window) { window.Close(); }},
    // As when the desktop session ends: a close that cannot be refused.
    {"ForcedClose", [](ZUV_IrudFrm& window) { window.Close(true); }},
};

class WayOutTest : public DemoBoardWindowTest, public ::testing::WithParamInterface<WayOut> {};

}  // namespace

TEST_P(WayOutTest, ClosesTheWindowAndTheBoard) {
    // Without an open handle at the start, the count of 0 at the end would prove nothing.
    ASSERT_EQ(hid->OpenHandles(), 1);
    GetParam().take(*frame);
    EXPECT_TRUE(WaitForNoWindow());
    frame = nullptr;  // the window destroyed itself
    EXPECT_EQ(hid->OpenHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, WayOutTest, ::testing::ValuesIn(kWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoBoardWindowTest, F1ShowsTheAboutBoxWithTheBackupsAndTheManual) {
    std::optional<wxAboutDialogInfo> shown;
    // Stands in for showing the box and keeps a copy of the info for the checks below.
    frame->showAbout = [&](const wxAboutDialogInfo& info) { shown = info; };
    wxKeyEvent f1 = KeyEventOf(wxEVT_CHAR_HOOK, frame, WXK_F1, RawKey{67, 0x70, 0x3B});
    frame->HandleWindowEvent(f1);
    // Has to be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(shown) << "F1 shows the About box";
    EXPECT_EQ(shown->GetName(), "Encoder Board Configuration Tool");
    EXPECT_EQ(shown->GetVersion(), ENCODERBOARD_VERSION);
    EXPECT_TRUE(shown->GetLicence().Contains("Permission is hereby granted")) << "the MIT licence";
    EXPECT_TRUE(shown->GetCopyright().StartsWith("Copyright (c) "));
    const wxString backups = wxString::FromUTF8(file::Utf8FromPath(*file::DefaultBackupRoot()));
    EXPECT_TRUE(shown->GetDescription().Contains(backups)) << shown->GetDescription();
    EXPECT_TRUE(shown->GetDescription().Contains("README")) << shown->GetDescription();
}
