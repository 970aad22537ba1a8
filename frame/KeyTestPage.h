// The live test page: the board types its keystrokes like a keyboard, so while the page is shown
// every key press that reaches the window is listed, newest first, with the channels and events
// whose slots send it. Turning a knob then shows which input fired.
#pragma once

#include <wx/panel.h>

#include <memory>

#include "frame/platform/KeyPressList.h"
#include "model/NamedImage.h"

class wxButton;
class wxKeyEvent;
class wxStaticText;

namespace frame {

class KeyTestPage : public wxPanel {
  public:
    static constexpr int kEntriesKept = 200;

    // Made on `notebook`, whose page it becomes in the caller's hands. What it shows is made
    // when it is first shown (Build), at `layoutScale` of the design's positions and sizes.
    KeyTestPage(wxWindow* notebook, const wxColour& background, double layoutScale);
    ~KeyTestPage() override;

    // Makes the page's controls, once.
    void Build();

    // Lists a key press that reached the window while the page is shown; true when the key is
    // the page's alone (not one that moves the focus or the page). Space or Enter on a focused
    // button is not listed but presses it: false.
    bool TakeKey(const wxKeyEvent& event, const model::NamedImage& shown);
    // Lists a key press: its time `now`, its label and the slots in use in `shown` that send it,
    // each with its channel's name.
    void ListKeyPress(const wxKeyEvent& event, const wxString& now, const model::NamedImage& shown);
    // The notice that the board's fixed key layout is in use, shown while it is.
    void ShowFixedLayoutNotice(bool fixed);
    // The board's keystrokes go to the list.
    void FocusList();

    const KeyPressList& List();
    wxButton* ClearButton();

  private:
    void ClearClick(wxCommandEvent& event);

    double layoutScale_;
    bool fixedLayout_ = false;
    wxStaticText* fixedLayoutNotice_ = nullptr;
    std::unique_ptr<KeyPressList> list_;
    wxButton* clearButton_ = nullptr;
};

}  // namespace frame
