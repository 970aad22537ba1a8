// A translation's longer texts on a page laid out at fixed places: the control that needs room
// grows, what follows it on the page moves right as a column, a group box around it grows, a
// text keeps clear of what follows it on its line; in English nothing moves.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <memory>
#include <optional>

#include "frame/TextFit.h"
#include "frame/platform/Toolkit.h"
#include "tests/support/MemoryCatalogue.h"

namespace {

// A page of two rows in a group box: a short button, a second button right of it with room to
// spare, below them a text and a check box beside it, and a button beyond the box.
class TextFitTest : public ::testing::Test {
  protected:
    void MakePage(const wxString& buttonLabel, const wxString& textLabel) {
        frame_ = new wxFrame(nullptr, wxID_ANY, "fit");
        page = new wxPanel(frame_, wxID_ANY, wxPoint(0, 0), wxSize(600, 200));
        box = new wxStaticBox(page, wxID_ANY, "", wxPoint(10, 10), wxSize(300, 120));
        narrow = new wxButton(page, wxID_ANY, buttonLabel, wxPoint(20, 30), wxSize(40, 25));
        beside = new wxButton(page, wxID_ANY, "B", wxPoint(70, 30), wxSize(80, 25));
        text = new wxStaticText(page, wxID_ANY, textLabel, wxPoint(20, 70));
        check = new wxCheckBox(page, wxID_ANY, "", wxPoint(70, 70), wxSize(20, 20));
        outside = new wxButton(page, wxID_ANY, "C", wxPoint(400, 100), wxSize(80, 25));
        frame_->Show();
    }
    void TearDown() override {
        if (frame_) frame_->Destroy();
    }

    wxPanel* page = nullptr;
    wxStaticBox* box = nullptr;
    wxButton* narrow = nullptr;
    wxButton* beside = nullptr;
    wxStaticText* text = nullptr;
    wxCheckBox* check = nullptr;
    wxButton* outside = nullptr;

  private:
    wxFrame* frame_ = nullptr;
};

const char kLongLabel[] = "A label far too long for forty pixels";

TEST_F(TextFitTest, ALongerTextGrowsItsControlAndMovesWhatFollowsAsAColumn) {
    const testsupport::MemoryCatalogue language("de", {{"x", "y"}});
    MakePage(kLongLabel, "Go");
    const int least = frame::LeastWidthForText(narrow);
    ASSERT_GT(least, 40);
    const wxRect boxBefore = box->GetRect();
    const wxRect checkBefore = check->GetRect();
    const int grown = frame::GrowToFitTexts(page);

    EXPECT_EQ(narrow->GetRect(), wxRect(20, 30, least, 25));
    // The button beside it, the check box below it (one column further on) and the button
    // beyond the box move right as much; the box grows around them; the text stays.
    const int moved = least - 40;
    EXPECT_EQ(beside->GetPosition(), wxPoint(70 + moved, 30));
    EXPECT_EQ(check->GetPosition(), checkBefore.GetPosition() + wxPoint(moved, 0));
    EXPECT_EQ(outside->GetPosition(), wxPoint(400 + moved, 100));
    EXPECT_EQ(box->GetRect(),
              wxRect(boxBefore.x, boxBefore.y, boxBefore.width + moved, boxBefore.height));
    EXPECT_EQ(text->GetPosition(), wxPoint(20, 70));
    EXPECT_EQ(grown, moved);
}

TEST_F(TextFitTest, ATextThatReachesIntoTheNextControlOnItsLineMovesItClear) {
    const testsupport::MemoryCatalogue language("de", {{"x", "y"}});
    MakePage("Go", kLongLabel);
    ASSERT_GT(text->GetRect().GetRight(), check->GetPosition().x);
    frame::GrowToFitTexts(page);

    EXPECT_GT(check->GetPosition().x, text->GetRect().GetRight());
    // The buttons of the row above are not on its line and stay.
    EXPECT_EQ(narrow->GetPosition(), wxPoint(20, 30));
    EXPECT_EQ(text->GetPosition(), wxPoint(20, 70));
}

TEST_F(TextFitTest, InEnglishNothingMoves) {
    MakePage(kLongLabel, kLongLabel);
    const wxRect before[] = {box->GetRect(),  narrow->GetRect(), beside->GetRect(),
                             text->GetRect(), check->GetRect(),  outside->GetRect()};
    EXPECT_EQ(frame::GrowToFitTexts(page), 0);
    const wxRect after[] = {box->GetRect(),  narrow->GetRect(), beside->GetRect(),
                            text->GetRect(), check->GetRect(),  outside->GetRect()};
    for (size_t i = 0; i < std::size(before); ++i) EXPECT_EQ(after[i], before[i]) << i;
}

}  // namespace
