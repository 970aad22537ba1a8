#include "frame/KeyTestPage.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/stattext.h>

#include "frame/KeyNames.h"
#include "frame/StatusTexts.h"
#include "frame/TextFit.h"
#include "frame/platform/LayoutScale.h"
#include "keys/KeyEvent.h"
#include "keys/KeyTables.h"
#include "model/Keystrokes.h"
#include "texts/Translate.h"

namespace frame {

namespace {

// Keys that still move the focus or the page after they are listed, so that the page can be
// left from the keyboard.
bool IsNavigationKey(const wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool control = event.GetModifiers() & wxMOD_CONTROL;
    return key == WXK_TAB || (control && (key == WXK_PAGEUP || key == WXK_PAGEDOWN));
}

bool IsPressKey(const wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    return event.GetModifiers() == 0 &&
           (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER);
}

// When a key was pressed, to the millisecond: the same in every language.
constexpr char kTimeOfPress[] = "%H:%M:%S.%l";

}  // namespace

KeyTestPage::KeyTestPage(wxWindow* notebook, const wxColour& background, double layoutScale)
    : wxPanel(notebook, wxID_ANY, wxPoint(4, 26), wxSize(1082, 470), wxSTATIC_BORDER, "TestPage"),
      layoutScale_(layoutScale) {
    SetBackgroundColour(background);
}

KeyTestPage::~KeyTestPage() = default;

void KeyTestPage::Build() {
    if (list_) return;
    // The list comes first: the page gives its first control the focus, and the board's keys
    // must not land on Clear.
    list_ = std::make_unique<KeyPressList>(this, wxPoint(22, 62), wxSize(1038, 392));
    auto* help = new wxStaticText(this, wxID_ANY, texts::TrWx(kTestHelpText), wxPoint(22, 14),
                                  wxDefaultSize, 0, "TestHelp");
    fixedLayoutNotice_ =
        new wxStaticText(this, wxID_ANY, texts::TrWx(kTestFixedLayoutText), wxPoint(22, 36),
                         wxDefaultSize, 0, "TestFixedLayoutNotice");
    fixedLayoutNotice_->SetFont(fixedLayoutNotice_->GetFont().Bold());
    fixedLayoutNotice_->Show(fixedLayout_);
    // TRANSLATORS: a button: empties the list of key presses.
    clearButton_ = new wxButton(this, wxID_ANY, _("Clear"), wxPoint(985, 31), wxSize(75, 25), 0,
                                wxDefaultValidator, "TestClearButton");
    clearButton_->SetToolTip(_("Empty the list of key presses"));
    clearButton_->Bind(wxEVT_BUTTON, &KeyTestPage::ClearClick, this);
    ScaleChildren(this, layoutScale_);
    // A longer help line takes a second line left of Clear, above the list.
    const int margin = help->GetPosition().x;
    WrapToFit(help, GetClientSize().x - 2 * margin,
              clearButton_->GetPosition().x - margin - margin / 2, list_->Control());
    GrowToFitTexts(this);
}

const KeyPressList& KeyTestPage::List() {
    Build();
    return *list_;
}

wxButton* KeyTestPage::ClearButton() {
    Build();
    return clearButton_;
}

bool KeyTestPage::TakeKey(const wxKeyEvent& event, const model::NamedImage& shown) {
    Build();
    // Space or Enter on a focused button (Clear, or one of the top bar's) is a keyboard user
    // pressing it; the board's keys go to the list, which has the focus while the page shows.
    if (IsPressKey(event) && dynamic_cast<wxAnyButton*>(wxWindow::FindFocus())) return false;
    // Every press is listed, repeats included: an encoder turned fast sends one keystroke many
    // times in a row, and the toolkit's repeat flag is not reliable here.
    ListKeyPress(event, wxDateTime::UNow().Format(kTimeOfPress), shown);
    return !IsNavigationKey(event);
}

void KeyTestPage::ListKeyPress(const wxKeyEvent& event, const wxString& now,
                               const model::NamedImage& shown) {
    if (keys::IsModifierAlone(event)) return;
    Build();
    const int virtualKey = keys::VirtualKeyOfEvent(event);
    const uint8_t modifier = keys::ModifierByteOfEvent(event);
    const uint8_t usage = keys::UsageIdOfKeyCode(virtualKey);

    wxString label = KeystrokeLabel(modifier, usage).Strip(wxString::leading);
    wxString sentBy;
    if (usage == 0) {
        // TRANSLATORS: a key of this computer that no keystroke of the board stands for; %d: the
        // toolkit's number of the key.
        label = texts::FormatWx("key %d without a keystroke", virtualKey);
        // TRANSLATORS: no channel of the board sends this keystroke.
        sentBy = _("not assigned");
    } else if (!model::FixedLayoutInUse(shown.image)) {
        for (const int slot : model::SlotsSending(shown.image, modifier, usage)) {
            if (!sentBy.empty()) sentBy += "; ";
            const std::string& name = shown.names[model::ChannelOfSlot(slot) - 1];
            sentBy += SlotName(slot, name);
        }
        if (sentBy.empty()) sentBy = _("not assigned");
    }

    list_->AddOnTop(now, label, sentBy);
    while (list_->Rows() > kEntriesKept) list_->RemoveLast();
}

void KeyTestPage::ShowFixedLayoutNotice(bool fixed) {
    fixedLayout_ = fixed;
    if (fixedLayoutNotice_ && fixedLayoutNotice_->IsShown() != fixed)
        fixedLayoutNotice_->Show(fixed);
}

void KeyTestPage::FocusList() {
    Build();
    list_->Control()->SetFocus();
}

void KeyTestPage::ClearClick(wxCommandEvent&) {
    list_->Clear();
    // The board's keystrokes go to the list, not to the button that was just pressed.
    FocusList();
}

}  // namespace frame
