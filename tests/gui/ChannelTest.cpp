// Function rules, the controls that write the image, and the whole refresh.
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

// Every slot holds a key, so a used column shows a non-blank label.
void FillKeys(model::ConfigImage& image) {
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        // Modifiers run from 0 to 7 and usages from 0x04 to 0x1D, the letters A to Z, so no usage
        // is 0. Slot 77, for example, gets modifier 77 % 8 = 5 and usage 0x04 + 25 = 0x1D.
        image.Modifier[slot] = slot % 8;
        image.UsageID[slot] = static_cast<uint8_t>(0x04 + slot % 26);
    }
}

}  // namespace

class ChannelTest : public WindowTest {
  protected:
    void SetUp() override {
        // The base class comes first because the next line already works on `frame`.
        WindowTest::SetUp();
        SetInImage(frame, FillKeys);
    }
    // Channel and column both count from 1, and Key(1, 1) belongs to slot 0. Slots do not simply
    // run row by row: the refresh test below pairs Key(14, 5) with slot 77, where such a count
    // would give 82.
    wxButton* Key(int channel, int column) {
        return frame->keyButtons[model::SlotOf(channel, column)];
    }
};

TEST_F(ChannelTest, FunctionRuleOfEveryFunction) {
    // `index` is the position in the function list and `code` the byte stored for it. In `columns`
    // bit 0 stands for column 1, so 0b010101 means that columns 1, 3 and 5 are used.
    struct Case {
        int index;
        uint8_t code;
        unsigned columns;
        bool reduction;
    };
    const Case cases[] = {
        {0, 0x01, 0b000011, true},  {1, 0x02, 0b001111, true},  {2, 0x04, 0b000111, true},
        {3, 0x08, 0b001111, true},  {4, 0x10, 0b010101, false}, {5, 0x20, 0b111111, false},
        {6, 0x00, 0b000000, false},
    };
    SetInImage(frame, [&](model::ConfigImage& image) {
        // The reduction of a channel is byte 16 + (channel - 1): byte 16 for channel 1, byte 31
        // for channel 16. A stored 8 is list position 7.
        image.Configuration[16] = 8;    // channel 1 reduction 1:8
        image.Configuration[31] = 200;  // channel 16: shown as 1:1, kept as 200
    });
    // The first and the last channel, to catch an index that is off by one at either end.
    for (int channel : {1, 16}) {
        for (const auto& c : cases) {
            // Taken anew for each case, since the cases follow one another on the same image
            // without a reset.
            const model::ConfigImage before = frame->document().Image();
            Choose(frame->rows[channel - 1].function, c.index);
            EXPECT_EQ(frame->document().Image().Configuration[channel - 1], c.code);
            for (int column = 1; column <= 6; ++column) {
                const bool used = c.columns & (1u << (column - 1));
                const int slot = model::SlotOf(channel, column);
                EXPECT_EQ(Key(channel, column)->IsEnabled(), used) << c.index << "/" << column;
                // An unused column shows one blank although its slot still holds a key; the
                // comparison of the whole image below proves that the key is not erased.
                EXPECT_EQ(Key(channel, column)->GetLabel(),
                          used ? frame->keys().Label(slot) : wxString(" "));
            }
            wxChoice* reduction = frame->rows[channel - 1].reduction;
            EXPECT_EQ(reduction->IsEnabled(), c.reduction);
            // A disabled reduction shows no selection (-1). Otherwise channel 1 shows 8 as
            // position 7, and channel 16 falls back to position 0 for its 200.
            EXPECT_EQ(reduction->GetSelection(), c.reduction ? (channel == 1 ? 7 : 0) : -1);
            model::ConfigImage expected = before;
            expected.Configuration[channel - 1] = c.code;
            EXPECT_EQ(frame->document().Image(), expected) << "only the function byte changes";
            EXPECT_TRUE(frame->rows[channel - 1].phaseB->IsEnabled());
        }
    }
    // Seven changes of function have displayed this value as 1:1, and none of them wrote that 1
    // back.
    EXPECT_EQ(frame->document().Image().Configuration[31], 200);
}

TEST_F(ChannelTest, NoFunctionThenEncoderAgainShowsTheOldValues) {
    SetInImage(frame, [&](model::ConfigImage& image) { image.Configuration[16] = 3; });
    // Position 6 is "no function" (code 0x00), which disables the reduction and blanks the keys
    // but must leave their bytes alone.
    Choose(frame->rows[0].function, 6);
    EXPECT_EQ(frame->document().Image().Configuration[16], 3);
    Choose(frame->rows[0].function, 0);
    // The stored 3 is list position 2.
    EXPECT_EQ(frame->rows[0].reduction->GetSelection(), 2);
    EXPECT_EQ(Key(1, 1)->GetLabel(), frame->keys().Label(0));
}

TEST_F(ChannelTest, ReductionFlagsAndTimingWriteTheirBytes) {
    // Channel 9 needs a function that uses the reduction first, or the list chosen from next would
    // be disabled.
    Choose(frame->rows[8].function, 0);
    Choose(frame->rows[8].reduction, 4);  // WxChoice17 "1:5"
    EXPECT_EQ(frame->document().Image().Configuration[24], 5);
    Tick(frame->rows[8].phaseB, true);
    // The phase flags take two bytes, 32 for channels 1 to 8 and 33 for channels 9 to 16, lowest
    // bit first. Channel 9 is therefore bit 0 of byte 33.
    EXPECT_EQ(frame->document().Image().Configuration[33], 0x01);
    Tick(frame->rows[15].overrun, true);
    // The overrun flags are laid out the same way in bytes 43 and 44: channel 16 is bit 7 of byte
    // 44, 0x80.
    EXPECT_EQ(frame->document().Image().Configuration[44], 0x80);
    Tick(frame->rows[0].overrun, true);
    // Unticking has to clear the bit again, not just leave it set.
    Tick(frame->rows[0].overrun, false);
    EXPECT_EQ(frame->document().Image().Configuration[43], 0x00);
}

TEST_F(ChannelTest, TimingsStoreOnlyWholeNumbersFromOneTo250) {
    // The fields get the focus further down, which a control on a hidden page cannot take.
    frame->Notebook1->SetSelection(1);
    struct Case {
        const char* text;
        uint8_t stored;  // kBefore: the value the field had before this edit began
        bool refused;
    };
    // 0 can serve as the marker because no accepted text stores it: the range starts at 1.
    constexpr uint8_t kBefore = 0;
    const Case cases[] = {
        {"250", 250, false},    {"0", kBefore, true},   {"1", 1, false},
        {"251", kBefore, true}, {"3", 3, false},        {"30", 30, false},
        {"300", kBefore, true}, {"abc", kBefore, true}, {"12abc", kBefore, true},
        {"", kBefore, true},    {"-1", kBefore, true},  {" 42 ", 42, false},
    };
    const struct {
        wxTextCtrl* edit;
        int byte;
    } fields[] = {{frame->WxEdit1, 40}, {frame->WxEdit2, 41}};
    for (const auto& field : fields) {
        const wxString usualTip = field.edit->GetToolTipText();
        // Read once before all the cases, which together count as one edit. After "1" has stored
        // 1, the refused "251" is expected to bring back this value and not the 1.
        const uint8_t before = frame->document().Image().Configuration[field.byte];
        for (const Case& c : cases) {
            Type(field.edit, c.text);
            EXPECT_EQ(frame->document().Image().Configuration[field.byte],
                      c.stored == kBefore ? before : c.stored)
                << '"' << c.text << '"';
            EXPECT_EQ(field.edit->GetValue(), c.text) << "the text stays as typed";
            EXPECT_EQ(field.edit->GetToolTipText(), c.refused ? "1 ... 250" : usualTip)
                << '"' << c.text << '"';
        }
        // Leaving a refused text shows the stored value again: the value the field had when it
        // took the focus, where this edit of it began.
        wxTextCtrl* other = frame->WxEdit1 == field.edit ? frame->WxEdit2 : frame->WxEdit1;
        // Going to the other field and back ends the first edit and begins a new one. Its starting
        // value is the 42 stored by the last case, so the refused "300" must give 42. The focus
        // moves with a delay, hence the wait after each step.
        for (wxTextCtrl* focused : {other, field.edit}) {
            focused->SetFocus();
            ASSERT_TRUE(
                WaitFor("the focus to move", [&] { return wxWindow::FindFocus() == focused; }));
        }
        Type(field.edit, "300");
        EXPECT_EQ(frame->document().Image().Configuration[field.byte], 42);
        other->SetFocus();
        EXPECT_TRUE(WaitFor("the stored value shown again", [&] {
            return field.edit->GetValue() == "42";
        })) << field.edit->GetValue();
        EXPECT_EQ(field.edit->GetToolTipText(), usualTip);
    }
}

TEST_F(ChannelTest, UpdateButtonsShowsAWholeImage) {
    model::ConfigImage image = frame->document().Image();
    for (int c = 0; c < 16; ++c) image.Configuration[c] = 0x20;  // all switches
    image.Configuration[2] = 0x03;                               // invalid code
    // 0 lies below the valid reductions; the refresh must leave it as it is, which the comparison
    // with `before` checks.
    image.Configuration[16 + 3] = 0;
    // 0x81 sets bits 0 and 7, channels 1 and 8; the 0x01 in the next byte adds channel 9.
    image.Configuration[32] = 0x81;
    image.Configuration[33] = 0x01;
    image.Configuration[40] = 10;
    image.Configuration[41] = 7;
    image.Configuration[43] = 0x02;
    image.Configuration[46] = 12;
    image.Configuration[47] = 34;
    image.Configuration[35] = 0x5A;  // bytes the program does not interpret
    frame->document().Set(image);
    const model::ConfigImage before = image;
    frame->UpdateButtons();
    EXPECT_EQ(frame->document().Image(), before) << "a refresh never changes the image";
    EXPECT_EQ(frame->rows[0].function->GetSelection(), 5);
    // 0x03 is none of the known codes, so the list shows no selection and the channel's six keys
    // are disabled like those of a channel without a function.
    EXPECT_EQ(frame->rows[2].function->GetSelection(), wxNOT_FOUND);
    for (int column = 1; column <= 6; ++column) {
        EXPECT_FALSE(Key(3, column)->IsEnabled());
        EXPECT_TRUE(Key(16, column)->IsEnabled());
    }
    EXPECT_EQ(Key(14, 5)->GetLabel(), frame->keys().Label(77));
    for (int ch = 1; ch <= 16; ++ch) {
        EXPECT_EQ(frame->rows[ch - 1].phaseB->GetValue(), ch == 1 || ch == 8 || ch == 9);
        EXPECT_EQ(frame->rows[ch - 1].overrun->GetValue(), ch == 2);
    }
    EXPECT_EQ(frame->WxEdit1->GetValue(), "10");
    EXPECT_EQ(frame->WxEdit2->GetValue(), "7");
    EXPECT_EQ(frame->WxStaticText6->GetLabel(), "1.2.3.4");
}

TEST_F(ChannelTest, GetKeyInfoNamesEveryModifierBit) {
    SetInImage(frame, [&](model::ConfigImage& image) {
        // Three bits at once: the label names them in its own fixed order, alt, ctl, shft, which
        // is not the order of the bits.
        image.Modifier[5] = 0x07;
        image.UsageID[5] = 0x04;
    });
    EXPECT_EQ(frame->keys().Label(5), " alt+ctl+shft+A");
    SetInImage(frame, [&](model::ConfigImage& image) {
        image.Modifier[5] = 0x08;
        // With usage 0 there is no key to name, so the label ends after the modifier's plus sign.
        image.UsageID[5] = 0x00;
    });
    EXPECT_EQ(frame->keys().Label(5), " win+");
    SetInImage(frame, [&](model::ConfigImage& image) {
        image.Modifier[5] = 0x40;  // Right Alt
        image.UsageID[5] = 0x42;   // F9
    });
    EXPECT_EQ(frame->keys().Label(5), " ralt+F9");
}
