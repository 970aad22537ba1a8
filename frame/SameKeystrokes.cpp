// Two slots in use with one keystroke almost always mean a wiring mistake: their key buttons show
// it with a red label and say in their tooltip which other slot sends the same (KeyButtonTips).
#include "frame/ControlTables.h"
#include "frame/KeyNames.h"
#include "frame/ZUV_IrudFrm.h"
#include "model/Keystrokes.h"

using namespace frame;

void ZUV_IrudFrm::ShowSameKeystrokes() {
    if (!keyButtons[0]) return;  // before the channel page is made
    const std::array<int, model::kKeySlots> same = model::SameKeystrokeSlots(image);
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        if (same[slot] == sameShown_[slot]) continue;
        sameShown_[slot] = same[slot];
        ShowKeyButtonTip(slot);
        ShowKeyButtonColours(slot);
    }
}
