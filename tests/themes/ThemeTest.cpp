// The window under the theme GTK_THEME names (a run per theme): every text it draws keeps at
// least 4.5:1 against what it is drawn on, measured from the pixels on the display, on every page
// and on the colours that show a key button's or the key layout's state. Each run saves its
// screenshots of every page into the folder THEME_SCREENSHOTS names, when set.
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>

#include "tests/support/Input.h"
#include "tests/support/Window.h"
#include "tests/themes/WindowPixels.h"

using namespace testsupport;
using namespace themes;

namespace {

constexpr RawKey kUp{111, 0x26, 0x148};

Rgb RgbOf(const wxColour& colour) {
    return {colour.Red(), colour.Green(), colour.Blue()};
}

wxString ThemeName() {
    wxString theme;
    return wxGetEnv("GTK_THEME", &theme) ? theme : wxString("the default theme");
}

}  // namespace

class ThemeTest : public DemoBoardWindowTest {
  protected:
    // The pointer away from the window, so that no tooltip covers a text.
    void SetUp() override {
        DemoBoardWindowTest::SetUp();
        wxUIActionSimulator().MouseMove(0, 0);
        Yield();
    }
    void TearDown() override {
        if (lowest_) {
            std::cout << "lowest contrast under " << ThemeName() << ": " << *lowest_ << '\n';
            RecordProperty("lowest_contrast", std::to_string(*lowest_));
        }
        DemoBoardWindowTest::TearDown();
    }

    // Checks the contrast of `text` in `shot`, and that it lies on the colour its window paints.
    void ExpectReadable(const Pixels& shot, const PlacedText& text) {
        const TextContrast measured = MeasureText(shot, text.area);
        lowest_ = std::min(lowest_.value_or(measured.ratio), measured.ratio);
        EXPECT_GE(measured.ratio, kReadableContrast)
            << text.what << ": " << ToString(measured.text) << " on "
            << ToString(measured.background) << " under " << ThemeName();
        if (text.paintedBy) {
            EXPECT_EQ(measured.background, RgbOf(text.paintedBy->GetBackgroundColour()))
                << text.what << " lies on " << text.paintedBy->GetName();
        }
    }

    void Save(const Pixels& shot, const wxString& page) {
        wxString folder;
        if (!wxGetEnv("THEME_SCREENSHOTS", &folder)) return;
        wxString theme = ThemeName();
        theme.Replace(":", "-");
        const wxString path = folder + "/" + theme + "-" + page + ".png";
        EXPECT_TRUE(SavePng(shot, path)) << path;
    }

    std::optional<double> lowest_;  // of the texts measured
};

TEST_F(ThemeTest, EveryTextOfEveryPageReads) {
    const char* const shotNames[] = {"channels", "parameters"};  // later pages by number
    for (size_t page = 0; page < frame->Notebook1->GetPageCount(); ++page) {
        const wxString name = page < std::size(shotNames) ? wxString(shotNames[page])
                                                          : wxString::Format("page%zu", page + 1);
        frame->Notebook1->ChangeSelection(page);
        const std::optional<Pixels> shot = SettledShot(frame);
        ASSERT_TRUE(shot) << "the window kept changing on page " << name;
        Save(*shot, name);
        const std::vector<PlacedText> texts = TextsOf(frame);
        EXPECT_GT(texts.size(), 10u) << "the texts of page " << name << " were found";
        for (const PlacedText& text : texts) ExpectReadable(*shot, text);
    }
}

TEST_F(ThemeTest, TextsOnTheColoursThatShowStateRead) {
    const int up = model::SlotOf(1, 1), right = model::SlotOf(2, 1);
    wxButton* upButton = frame->keyButtons[up];
    wxButton* rightButton = frame->keyButtons[right];
    struct Step {
        const char* state;
        std::function<void()> act;
        wxButton* shows;
        const wxColour* background;  // nothing: the theme's own button face
    };
    const Step steps[] = {
        {"a key button waiting", [&] { Click(upButton); }, upButton, &frame->colours.waiting},
        {"a key sent by two slots",
         [&] {
             Click(rightButton);
             PressKey(KeyReceiver(frame), WXK_UP, kUp);
         },
         rightButton, nullptr},
        // The first button still waits, and now sends the same key as the second.
        {"a key sent by two slots, waiting", [] {}, upButton, &frame->colours.waiting},
        {"the fixed key layout", [&] { Click(frame->WxButton71); }, frame->WxButton71,
         &frame->colours.fixedLayout},
    };
    for (const Step& step : steps) {
        step.act();
        const std::optional<Pixels> shot = SettledShot(frame);
        ASSERT_TRUE(shot) << "the window kept changing after " << step.state;
        const std::vector<PlacedText> texts = TextsOf(step.shows);
        ASSERT_EQ(texts.size(), 1u) << step.state;
        ExpectReadable(*shot, texts.front());
        if (step.background) {
            EXPECT_EQ(MeasureText(*shot, texts.front().area).background, RgbOf(*step.background))
                << step.state << " shows its colour";
        }
    }
    ASSERT_EQ(frame->document().Image().UsageID[up], frame->document().Image().UsageID[right]);
}

TEST_F(ThemeTest, ALightThemeKeepsTheWindowsOwnColours) {
    if (wxSystemSettings::GetAppearance().IsDark()) GTEST_SKIP() << ThemeName() << " is dark";
    const std::pair<wxColour, wxColour> shownAndOwn[] = {
        {frame->GetBackgroundColour(), {220, 230, 250}},
        {frame->Notebook1->GetBackgroundColour(), {192, 192, 192}},
        {frame->WxNoteBookPage1->GetBackgroundColour(), {240, 240, 240}},
        {frame->WxNoteBookPage3->GetBackgroundColour(), {240, 240, 240}},
        {frame->colours.waiting, {240, 200, 200}},
        {frame->colours.fixedLayout, {255, 255, 0}},
        {frame->colours.sameKeystroke, {200, 0, 0}},
    };
    for (const auto& [shown, own] : shownAndOwn) EXPECT_EQ(shown, own);
}
