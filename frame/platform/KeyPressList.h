// The test page's list of key presses. It is a list the toolkit draws itself, so that screen
// readers read its rows and hear of a new one: GTK's tree view (KeyPressListOther.cpp), the
// Windows list view (KeyPressListMsw.cpp).
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/translation.h>

class wxWindow;

namespace frame {

class KeyPressList {
  public:
    enum Column { kTimeColumn, kKeystrokeColumn, kSentByColumn };

    // Made on `parent` with the columns "Time", "Keystroke" and "Sent by".
    KeyPressList(wxWindow* parent, const wxPoint& position, const wxSize& size);

    wxWindow* Control() const { return control_; }
    // Adds a row above all others.
    void AddOnTop(const wxString& time, const wxString& keystroke, const wxString& sentBy);
    void RemoveLast();
    void Clear();
    int Rows() const;
    wxString Cell(int row, Column column) const;

  private:
    wxWindow* control_ = nullptr;
};

// The heading and the width at the usual text size of each column, in Column's order.
struct KeyPressColumn {
    const char* heading;  // translated when shown
    int width;
};
inline constexpr KeyPressColumn kKeyPressColumns[] = {
    // TRANSLATORS: heading of the test page's column: when a key was pressed.
    {wxTRANSLATE("Time"), 100},
    // TRANSLATORS: heading of the test page's column: the keystroke that arrived.
    {wxTRANSLATE("Keystroke"), 160},
    // TRANSLATORS: heading of the test page's column: the channel and event that send it.
    {wxTRANSLATE("Sent by"), 750},
};

}  // namespace frame
