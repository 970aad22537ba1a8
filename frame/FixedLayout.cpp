// The fixed key layout toggle: WxButton71 switches the image's flag, and the window shows which
// layout is in use through the toggle's colour and label and by enabling the key buttons.
#include <wx/intl.h>

#include "frame/StatusTexts.h"
#include "frame/ZUV_IrudFrm.h"

using namespace frame;

namespace {

struct LayoutLook {
    ZUV_IrudFrm::KeyLayoutLook look;
    bool fixed;         // yellow toggle, key buttons disabled
    const char* label;  // of WxButton71
};

// clang-format off
constexpr LayoutLook kLayoutLooks[] = {
    // look                                       fixed  label
    {ZUV_IrudFrm::KeyLayoutLook::Start,           false, "VOZAvavir -->"},
    {ZUV_IrudFrm::KeyLayoutLook::OwnKeys,         false, "Use VozAvavir -->"},
    {ZUV_IrudFrm::KeyLayoutLook::FixedChosen,     true,  "Use My Own Keys -->"},
    {ZUV_IrudFrm::KeyLayoutLook::FixedFromImage,  true,  "Use My Own Keys ->"},
};
// clang-format on

const LayoutLook& LookOf(ZUV_IrudFrm::KeyLayoutLook look) {
    for (const LayoutLook& l : kLayoutLooks) {
        if (l.look == look) return l;
    }
    return kLayoutLooks[0];
}

}  // namespace

wxString ZUV_IrudFrm::KeyLayoutLabel(KeyLayoutLook look) {
    return wxGetTranslation(LookOf(look).label);
}

bool ZUV_IrudFrm::FixedLayoutShown() const {
    return LookOf(keyLayoutLook_).fixed;
}

void ZUV_IrudFrm::ShowKeyLayout(KeyLayoutLook look) {
    keyLayoutLook_ = look;
    const bool fixed = LookOf(look).fixed;
    WxButton71->SetBackgroundColour(fixed ? colours.fixedLayout : wxNullColour);
    WxButton71->SetLabel(KeyLayoutLabel(look));
    if (fixed) {
        DisableButtons();
    } else {
        // Back to own keys: each row offers only the key buttons its function uses.
        for (int channel = 1; channel <= model::kChannels; ++channel) UpdateSelection(channel);
    }
}

void ZUV_IrudFrm::WxButton71Click(wxCommandEvent&) {
    uint8_t& flag = image.Configuration[model::kFixedLayoutByte];
    // Any value but 0 counts as set here; the refresh shows only 1 as the fixed layout.
    const bool toFixed = flag == 0;
    flag = toFixed ? 1 : 0;
    ShowKeyLayout(toFixed ? KeyLayoutLook::FixedChosen : KeyLayoutLook::OwnKeys);
    NoteChange("fixed key layout");
    ShowStatus(toFixed ? kFixedLayoutText : kOwnKeysText);
}

void ZUV_IrudFrm::EnableButtons() {
    for (wxButton* button : keyButtons) button->Enable(true);
}

void ZUV_IrudFrm::DisableButtons() {
    for (wxButton* button : keyButtons) button->Enable(false);
}
