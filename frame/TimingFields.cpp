/*
 * Ties each timing edit to one byte of the document's image, using the same index for the edit,
 * its kTimingFields entry, its refused mark and its start value. TextUpdated parses the text,
 * marks it and stores a value through Document::Edit. Losing the focus or Show ends the edit and
 * puts the image's value back over a refused text. MarkRefused only requests a repaint; OnPaint
 * draws the frames from the marks.
 */
#include "frame/TimingFields.h"

#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

#include "texts/Translate.h"

namespace frame {

namespace {

wxString Decimal(uint8_t value) {
    // A uint8_t is a character type and would be appended as a character, not as digits.
    return wxString() << unsigned{value};
}

// How far the red frame reaches around a refused field.
constexpr int kRefusedFrameWidth = 2;

}  // namespace

TimingFields::TimingFields(std::array<wxTextCtrl*, kTimingFields.size()> edits, Document& document,
                           const WindowColours& colours)
    : edits_(edits), document_(document), colours_(colours) {
    for (wxTextCtrl* edit : edits_) {
        edit->Bind(wxEVT_SET_FOCUS, &TimingFields::OnFocusGained, this);
        edit->Bind(wxEVT_KILL_FOCUS, &TimingFields::OnFocusLost, this);
    }
    edits_[0]->GetParent()->Bind(wxEVT_PAINT, &TimingFields::OnPaint, this);
}

TimingFields::~TimingFields() {
    // The fields outlive the window's parts.
    for (wxTextCtrl* edit : edits_) {
        edit->Unbind(wxEVT_SET_FOCUS, &TimingFields::OnFocusGained, this);
        edit->Unbind(wxEVT_KILL_FOCUS, &TimingFields::OnFocusLost, this);
    }
    edits_[0]->GetParent()->Unbind(wxEVT_PAINT, &TimingFields::OnPaint, this);
}

void TimingFields::TextUpdated(size_t index) {
    const TimingField& field = kTimingFields[index];
    const uint8_t now = document_.Image().Configuration[field.byte];
    // Taken before anything is stored, and only by the first text of an edit, so later keystrokes
    // cannot overwrite the value to fall back on.
    if (!editStart_[index]) editStart_[index] = now;
    const std::optional<uint8_t> value =
        model::TimingOfText(edits_[index]->GetValue().utf8_string());
    MarkRefused(index, !value.has_value());
    // With 20 in the image, typing "300" stores 3, then 30, then 20 again, because the last text
    // is refused.
    const uint8_t stored = value.value_or(*editStart_[index]);
    // A further refused text finds the start value already stored and makes no change to undo.
    if (stored == now) return;
    // Typing in the field is one step.
    document_.Edit(
        texts::Tr(field.what),
        [&](model::ConfigImage& image) { image.Configuration[field.byte] = stored; },
        field.mergeKey);
}

void TimingFields::OnFocusGained(wxFocusEvent& event) {
    event.Skip();
    for (size_t index = 0; index < edits_.size(); ++index) {
        if (event.GetEventObject() == edits_[index]) editStart_[index].reset();
    }
}

void TimingFields::OnFocusLost(wxFocusEvent& event) {
    event.Skip();
    for (size_t index = 0; index < edits_.size(); ++index) {
        if (event.GetEventObject() != edits_[index]) continue;
        editStart_[index].reset();
        if (!refused_[index]) continue;
        // ChangeValue sends no text event, so putting the value back does not begin a new edit.
        edits_[index]->ChangeValue(
            Decimal(document_.Image().Configuration[kTimingFields[index].byte]));
        MarkRefused(index, false);
    }
}

void TimingFields::MarkRefused(size_t index, bool refused) {
    if (refused_[index] == refused) return;
    refused_[index] = refused;
    wxTextCtrl* edit = edits_[index];
    // A refused text's tooltip is the range, which reads alike in every language.
    edit->SetToolTip(refused ? (wxString() << model::kFirstTiming << " ... " << model::kLastTiming)
                             : texts::TrWx(kTimingFields[index].tip));
    // The frame's pen is centred 2 pixels outside the field and is 2 wide, so it reaches 3 pixels
    // out; a smaller area would leave traces of it when the mark goes.
    edit->GetParent()->RefreshRect(edit->GetRect().Inflate(kRefusedFrameWidth + 1),
                                   /*eraseBackground=*/true);
}

void TimingFields::Show() {
    for (size_t index = 0; index < edits_.size(); ++index) {
        edits_[index]->ChangeValue(
            Decimal(document_.Image().Configuration[kTimingFields[index].byte]));
        MarkRefused(index, false);
        editStart_[index].reset();
    }
}

void TimingFields::OnPaint(wxPaintEvent& event) {
    auto* page = static_cast<wxWindow*>(event.GetEventObject());
    // A paint handler must create its wxPaintDC even when no field is refused and nothing is
    // drawn.
    wxPaintDC dc(page);
    dc.SetPen(wxPen(colours_.refusedValue, kRefusedFrameWidth));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (size_t index = 0; index < edits_.size(); ++index) {
        if (!refused_[index]) continue;
        dc.DrawRectangle(edits_[index]->GetRect().Inflate(kRefusedFrameWidth / 2 + 1));
    }
}

}  // namespace frame
