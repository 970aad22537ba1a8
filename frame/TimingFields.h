// Keystroke timing: Length and Pause store a typed text only while the whole text is a whole
// number from 1 to 250. Another text is framed in red, and the image holds the value it had when
// this edit of the field began (typing "300" never leaves the 30 typed on the way); leaving the
// field shows the image's value again. The only writer of the timing bytes and refused marks.
#pragma once

#include <wx/translation.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "frame/Document.h"
#include "frame/WindowColours.h"
#include "model/ConfigImage.h"

class wxFocusEvent;
class wxPaintEvent;
class wxTextCtrl;

namespace frame {

struct TimingField {
    int byte;
    const char* tip;       // its tooltip while its text is stored, in English
    const char* what;      // the name of its change, for undo, in English
    const char* mergeKey;  // for the history, never shown
};
// Length (WxEdit1) and Pause (WxEdit2).
inline constexpr std::array<TimingField, 2> kTimingFields{{
    {model::kLengthByte, wxTRANSLATE("Duration of key held down"),
     // TRANSLATORS: the name of a change, for undo: how long a keystroke holds its key down.
     wxTRANSLATE("keystroke length"), "length"},
    {model::kPauseByte, wxTRANSLATE("Duration of key released between successive keystrokes"),
     // TRANSLATORS: the name of a change, for undo: how long the key rests between keystrokes.
     wxTRANSLATE("keystroke pause"), "pause"},
}};

class TimingFields {
  public:
    // The edits of kTimingFields, in its order; the refused frame is drawn on their parent.
    TimingFields(std::array<wxTextCtrl*, kTimingFields.size()> edits, Document& document,
                 const WindowColours& colours);
    ~TimingFields();
    TimingFields(const TimingFields&) = delete;
    TimingFields& operator=(const TimingFields&) = delete;

    // The text of field `index` changed.
    void TextUpdated(size_t index);
    // Shows the image's timings as they are, whatever a board or a file put there.
    void Show();

  private:
    void OnFocusGained(wxFocusEvent& event);
    void OnFocusLost(wxFocusEvent& event);
    void OnPaint(wxPaintEvent& event);
    void MarkRefused(size_t index, bool refused);

    std::array<wxTextCtrl*, kTimingFields.size()> edits_;
    Document& document_;
    const WindowColours& colours_;
    std::bitset<kTimingFields.size()> refused_;
    // The value each field's byte had when the user began this edit of it: set by the first text
    // after the field took the focus or was shown anew.
    std::array<std::optional<uint8_t>, kTimingFields.size()> editStart_{};
};

}  // namespace frame
