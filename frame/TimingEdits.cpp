// Keystroke timing: Length and Pause take what the board can use, and say so when a typed text
// is not that, instead of storing some other number.
#include <wx/dcclient.h>
#include <wx/intl.h>

#include "frame/ZUV_IrudFrm.h"

namespace {

// uint8_t is a character type; widened, it is formatted as a number.
wxString Decimal(uint8_t value) {
    return wxString::Format("%u", unsigned{value});
}

// How far the red frame reaches around a refused field.
constexpr int kRefusedFrameWidth = 2;

}  // namespace

// A row's position is also its index in timingRefused_. The tips are only marked for translation
// here; MarkTimingRefused translates them when it sets them.
const std::array<ZUV_IrudFrm::TimingField, 2> ZUV_IrudFrm::kTimingFields{{
    {&ZUV_IrudFrm::WxEdit1, model::kLengthByte, wxTRANSLATE("Duration of key held down"),
     "keystroke length", "length"},
    {&ZUV_IrudFrm::WxEdit2, model::kPauseByte,
     wxTRANSLATE("Duration of key released between successive keystrokes"), "keystroke pause",
     "pause"},
}};

// Works by the distance from the table's start, so `field` must refer to a row of kTimingFields
// itself, never to a copy.
size_t ZUV_IrudFrm::TimingIndex(const TimingField& field) {
    return static_cast<size_t>(&field - kTimingFields.data());
}

void ZUV_IrudFrm::TimingTextUpdated(const TimingField& field) {
    const std::optional<uint8_t> value =
        model::TimingOfText((this->*field.edit)->GetValue().utf8_string());
    // The mark is updated for accepted text too, which clears an earlier refusal. Refused text
    // ends here: the image keeps its last accepted value, the one OnTimingFocusLost puts back.
    MarkTimingRefused(field, !value.has_value());
    if (!value) return;
    image.Configuration[field.byte] = *value;
    NoteChange(field.what, field.mergeKey);  // typing in the field is one step
}

void ZUV_IrudFrm::OnTimingFocusLost(wxFocusEvent& event) {
    // Lets the text control's own focus handling run as well.
    event.Skip();
    for (const TimingField& field : kTimingFields) {
        wxTextCtrl* edit = this->*field.edit;
        if (event.GetEventObject() != edit || !timingRefused_[TimingIndex(field)]) {
            continue;
        }
        // ChangeValue sends no text event, so TimingTextUpdated does not run and no change is
        // noted; the mark therefore has to be cleared by hand.
        edit->ChangeValue(Decimal(image.Configuration[field.byte]));
        MarkTimingRefused(field, false);
    }
}

void ZUV_IrudFrm::MarkTimingRefused(const TimingField& field, bool refused) {
    const size_t index = TimingIndex(field);
    // Further typing that leaves the state as it was sets no tooltip and repaints nothing.
    if (timingRefused_[index] == refused) return;
    timingRefused_[index] = refused;
    wxTextCtrl* edit = this->*field.edit;
    edit->SetToolTip(refused
                         ? wxString::Format("%d ... %d", model::kFirstTiming, model::kLastTiming)
                         : wxGetTranslation(field.tip));
    // The frame lies on the parent, outside the field, so the parent is repainted, 2 + 1 = 3
    // pixels beyond the field on each side. Erasing the background removes the frame once the text
    // is accepted.
    edit->GetParent()->RefreshRect(edit->GetRect().Inflate(kRefusedFrameWidth + 1),
                                   /*eraseBackground=*/true);
}

void ZUV_IrudFrm::ShowTimings() {
    for (const TimingField& field : kTimingFields) {
        (this->*field.edit)->ChangeValue(Decimal(image.Configuration[field.byte]));
        MarkTimingRefused(field, false);
    }
}

// The fields' rectangles are in their parent's coordinates, so the event has to come from that
// parent for the frames to land around them.
void ZUV_IrudFrm::PaintRefusedTimings(wxPaintEvent& event) {
    auto* page = static_cast<wxWindow*>(event.GetEventObject());
    wxPaintDC dc(page);
    dc.SetPen(wxPen(colours.refusedValue, kRefusedFrameWidth));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const TimingField& field : kTimingFields) {
        if (!timingRefused_[TimingIndex(field)]) continue;
        // The pen's middle runs 2 / 2 + 1 = 2 pixels outside the field; half its width of 2
        // reaches one pixel further, to the 3 that MarkTimingRefused repaints. Change both
        // together.
        const wxRect around = (this->*field.edit)->GetRect().Inflate(kRefusedFrameWidth / 2 + 1);
        dc.DrawRectangle(around);
    }
}
