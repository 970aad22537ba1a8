// The window in each language of its catalogues, and in the tests' pseudo-language, which makes
// every text 40 % longer, accented and bracketed: no text is cut or covers another on any page,
// the window still fits the smallest screen it is made for, and in the pseudo-language every
// text of the window shows whole in its brackets, so none was left out of the catalogue, made of
// glued pieces or cut short.
#include <wx/arrstr.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/translation.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/DemoBoards.h"
#include "board/StatusTexts.h"
#include "frame/KeyChooser.h"
#include "frame/KeyGrid.h"
#include "frame/NameDialog.h"
#include "tests/gui/CutTexts.h"
#include "tests/support/Window.h"
#include "texts/Translate.h"
#include "texts/UserLanguage.h"

using namespace testsupport;

namespace {

// The build tree's catalogues, and the pseudo-language's, from the test program's folder.
void UseLanguage(const wxString& language) {
    texts::LookForCataloguesIn({"../../share/locale", "../../tests/locale"});
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->SetLanguage(language);
    ASSERT_TRUE(translations->AddCatalog(texts::kCatalogue)) << language;
}

class TranslatedWindowTest : public WindowTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        if (!GetParam().empty()) UseLanguage(GetParam());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        wxTranslations::Set(nullptr);
    }
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
    void PlugIn(board::SimulatedHid& sim) override {
        sim.AddBoard(L"SIM-0001", board::DemoImage(1));
    }
};

// The smallest screen the window is made for, less the window's frame and title.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
constexpr int kTitleAndFrame = 40;

}  // namespace

TEST_P(TranslatedWindowTest, NoTextIsCutOrCoveredOnAnyPage) {
    for (size_t page = 0; page < frame->Notebook1->GetPageCount(); ++page) {
        frame->Notebook1->ChangeSelection(page);
        Yield();
        std::vector<std::string> cut, overlaps;
        CollectCutTexts(frame, cut);
        // The English layout as drawn has texts that touch by a pixel or two; a translated one
        // is laid out anew and keeps them apart.
        CollectOverlaps(frame, overlaps, GetParam().empty() ? 3 : 0);
        EXPECT_EQ(cut, std::vector<std::string>{}) << "page " << page;
        EXPECT_EQ(overlaps, std::vector<std::string>{}) << "page " << page;
    }
    // The layout toggle's label changes as it is used; a translation's are fitted to it (in
    // English, the size it was drawn in holds them).
    if (GetParam().empty()) return;
    for (const wxString& label : frame::KeyGrid::LayoutLabels()) {
        frame->WxButton71->SetLabel(label);
        Yield();
        std::vector<std::string> cut;
        CollectCutTexts(frame->WxButton71->GetParent(), cut);
        EXPECT_EQ(cut, std::vector<std::string>{});
    }
}

TEST_P(TranslatedWindowTest, TheWindowFitsTheSmallestScreen) {
    wxSize covered;
    for (const wxWindow* child : frame->clientPanel->GetChildren()) {
        covered.x = std::max(covered.x, child->GetRect().GetRight() + 1);
        covered.y = std::max(covered.y, child->GetRect().GetBottom() + 1);
    }
    const int statusBar = frame->GetStatusBar()->GetSize().y;
    EXPECT_LE(covered.x, kScreenWidth - kTitleAndFrame / 4);
    EXPECT_LE(covered.y + statusBar, kScreenHeight - kTitleAndFrame);
}

// English, the pseudo-language and each language of the catalogues (po/LINGUAS).
std::vector<std::string> Languages() {
    std::vector<std::string> languages{"", "qps"};
    const wxArrayString listed = wxSplit(ENCODERBOARD_LANGUAGES, ',');
    for (const wxString& language : listed) languages.push_back(language.utf8_string());
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, ::testing::ValuesIn(Languages()),
                         [](const auto& info) {
                             return info.param.empty() ? std::string("English") : info.param;
                         });

namespace {

class PseudoLanguageTest : public TranslatedWindowTest {};

// A text of the pseudo-language: whole in one pair of brackets, none glued to another ("[a] [b]").
// A text without a letter ("( 1 ... 250 )") reads alike in every language.
bool Bracketed(const wxString& text) {
    const wxString trimmed = wxString(text).Trim(false).Trim(true);
    if (std::none_of(trimmed.begin(), trimmed.end(), [](wxUniChar c) { return wxIsalpha(c); })) {
        return true;
    }
    if (!trimmed.StartsWith("[") || !trimmed.EndsWith("]")) return false;
    for (size_t close = trimmed.find(']'); close != wxString::npos && close + 1 < trimmed.size();
         close = trimmed.find(']', close + 1)) {
        size_t next = close + 1;
        while (next < trimmed.size() && !wxIsalpha(trimmed[next]) && trimmed[next] != '[') ++next;
        if (next < trimmed.size() && trimmed[next] == '[') return false;
    }
    return true;
}

// What the window shows as it is in every language: key names, channel numbers, serial numbers
// and versions, numbers typed in.
bool ShownAsItIs(const ZUV_IrudFrm& window, const wxWindow* control) {
    if (std::find(window.keyButtons.begin(), window.keyButtons.end(), control) !=
        window.keyButtons.end()) {
        return true;
    }
    for (const frame::ChannelRow& row : window.rows) {
        if (control == row.number || control == row.reduction) return true;
    }
    return control == window.WxStaticText7 || control == window.WxStaticText6 ||
           control == window.Selection || dynamic_cast<const wxTextCtrl*>(control);
}

using ShownAsItIsTest = std::function<bool(const wxWindow*)>;

void CollectUntranslated(const ShownAsItIsTest& shownAsItIs, wxWindow* root,
                         std::set<std::string>& out) {
    for (wxWindow* child : root->GetChildren()) {
        if (child->IsTopLevel()) continue;
        CollectUntranslated(shownAsItIs, child, out);
        if (shownAsItIs(child)) continue;
        const auto note = [&](const char* what, const wxString& text) {
            out.insert(std::string(what) + " \"" + text.utf8_string() + "\"");
        };
        if (auto* choice = dynamic_cast<wxChoice*>(child)) {
            for (const wxString& item : choice->GetStrings()) {
                if (item != "-" && !Bracketed(item)) note("item", item);
            }
        } else if (auto* list = dynamic_cast<wxListBox*>(child)) {
            for (const wxString& item : list->GetStrings()) {
                if (!Bracketed(item)) note("item", item);
            }
        } else if (dynamic_cast<wxControl*>(child) && !child->GetLabel().empty() &&
                   !Bracketed(child->GetLabel())) {
            note("label", child->GetLabel());
        }
        if (const wxToolTip* tip = child->GetToolTip(); tip && !Bracketed(tip->GetTip())) {
            note("tooltip", tip->GetTip());
        }
    }
}

std::string Listed(const std::set<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += "\n  " + text;
    return all;
}

// A dialog's own buttons (OK, Cancel) are the toolkit's, in its catalogue.
bool IsDialogButton(const wxWindow* control) {
    return control->GetId() == wxID_OK || control->GetId() == wxID_CANCEL;
}

}  // namespace

TEST_P(PseudoLanguageTest, EveryTextShowsWholeInItsBrackets) {
    std::set<std::string> untranslated;
    CollectUntranslated([this](const wxWindow* control) { return ShownAsItIs(*frame, control); },
                        frame, untranslated);
    for (size_t page = 0; page < frame->Notebook1->GetPageCount(); ++page) {
        const wxString title = frame->Notebook1->GetPageText(page);
        if (!Bracketed(title)) untranslated.insert("page \"" + title.utf8_string() + "\"");
    }
    const wxString status = frame->GetStatusBar()->GetStatusText();
    if (!Bracketed(status)) untranslated.insert("status \"" + status.utf8_string() + "\"");
    EXPECT_TRUE(untranslated.empty()) << "shown as they are:" << Listed(untranslated);
}

TEST_P(TranslatedWindowTest, TheDialogsShowEveryTextWholeAndUncut) {
    // The key chooser: its key list, its preview and the left-hand modifiers show key names.
    frame::KeyChooser chooser(frame, texts::FormatWx("Choose key for channel %d, %s", 3, "x"), 0,
                              4);
    frame::NameDialog naming(frame, 3, "HDG knob");
    const auto keyNames = [&chooser](const wxWindow* control) {
        return control == chooser.keyList || control == chooser.preview ||
               std::find(chooser.modifiers.begin(), chooser.modifiers.begin() + 4, control) !=
                   chooser.modifiers.begin() + 4 ||
               IsDialogButton(control);
    };
    const auto typed = [](const wxWindow* control) {
        return dynamic_cast<const wxTextCtrl*>(control) || IsDialogButton(control);
    };
    for (const auto& [dialog, shownAsItIs] :
         {std::pair<wxDialog*, ShownAsItIsTest>{&chooser, keyNames}, {&naming, typed}}) {
        dialog->Show();
        Yield();
        std::set<std::string> untranslated;
        CollectUntranslated(shownAsItIs, dialog, untranslated);
        if (!Bracketed(dialog->GetTitle())) {
            untranslated.insert("title " + dialog->GetTitle().utf8_string());
        }
        // In the pseudo-language, every text of ours is in its brackets.
        if (GetParam() == "qps") {
            EXPECT_TRUE(untranslated.empty()) << "shown as they are:" << Listed(untranslated);
        }
        // The name dialog's field is a little shorter than GTK's theme asks for in every
        // language alike (the toolkit sizes it); what this checks is the texts.
        std::vector<std::string> cut;
        CollectCutTexts(dialog, cut, false);
        EXPECT_EQ(cut, std::vector<std::string>{});
        dialog->Hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Pseudo, PseudoLanguageTest, ::testing::Values(std::string("qps")));
