// Construction of every control, in the designer's order (which is also the keyboard
// navigation order), at the designer's fixed positions.
#include <wx/intl.h>
#include <wx/statbox.h>
#include <wx/statline.h>

#include "frame/ControlSetters.h"
#include "frame/ControlTables.h"
#include "frame/ScreenFit.h"
#include "frame/TextFit.h"
#include "frame/ZUV_IrudFrm.h"
#include "frame/platform/LayoutScale.h"
#include "frame/platform/Toolkit.h"
#include "keys/ChannelNames.h"
#include "texts/Translate.h"

using namespace frame;

namespace {

wxString NameOf(const char* classWord, int number) {
    return wxString(classWord) << number;
}

// Channels count from 1: channel 1 sits at `first` itself, channel 3 lies 2 * kRowPitch below it,
// and x is the same in each row.
wxPoint RowPosition(Position first, int channel) {
    return {first.x, first.y + kRowPitch * (channel - 1)};
}

wxSize SizeOf(Extent e) {
    return {e.width, e.height};
}

wxArrayString Translated(std::span<const char* const> items) {
    wxArrayString result;
    for (const char* item : items) result.Add(texts::TrWx(item));
    return result;
}

// Items that read alike in every language, such as ratios.
wxArrayString AsTheyAre(std::span<const char* const> items) {
    wxArrayString result;
    for (const char* item : items) result.Add(item);
    return result;
}

}  // namespace

void ZUV_IrudFrm::CreateGUIControls() {
    textScale_ = UserTextScale(this);
    ApplyCompactStyle(this, textScale_.font);
    // Made first and alone on the frame, which then sizes it to its whole client area: positions
    // on it are those on the frame. The frame's colour shows through it. It scrolls when the
    // window at a large text size does not fit the screen.
    auto* content = new ScrollingContent(this, "ClientPanel");
    clientPanel = content;
    SetBackgroundColour(colours.frame);
    clientPanel->SetBackgroundColour(colours.frame);

    Notebook1 = new PageBook(clientPanel, ID_NOTEBOOK1, wxPoint(5, 87), wxSize(1090, 500),
                             wxNB_DEFAULT | wxSIMPLE_BORDER | wxTRANSPARENT_WINDOW);
    Notebook1->SetBackgroundColour(colours.notebook);

    WxNoteBookPage1 = new wxPanel(Notebook1, ID_WXNOTEBOOKPAGE1, wxPoint(4, 26), wxSize(1082, 470),
                                  wxSTATIC_BORDER);
    WxNoteBookPage1->SetToolTip(_("Configuration page for input channels"));
    WxNoteBookPage1->SetBackgroundColour(colours.page);
    Notebook1->AddPage(WxNoteBookPage1, _("Input Channels 1 ...  16"));

    CreateChannelPage();

    WxNoteBookPage3 = new wxPanel(Notebook1, ID_WXNOTEBOOKPAGE3, wxPoint(4, 26), wxSize(1082, 470),
                                  wxSTATIC_BORDER);
    WxNoteBookPage3->SetToolTip(_("Some Parameters"));
    WxNoteBookPage3->SetBackgroundColour(colours.page);
    // TRANSLATORS: the page's tab: the timing of keystrokes and the firmware version.
    Notebook1->AddPage(WxNoteBookPage3, _("Parameters"));

    CreateParametersPage();
    testPage = new KeyTestPage(Notebook1, ThemeColours().page, textScale_.layout);
    // TRANSLATORS: the page's tab: a page that lists the keystrokes the board sends.
    Notebook1->AddPage(testPage, _("Test"));
    sheetPage = new SheetPage(Notebook1, ThemeColours().page, document_, textScale_.layout);
    // TRANSLATORS: the page's tab: a page with the key map to print or export.
    Notebook1->AddPage(sheetPage, _("Sheet"));
    CreateTopBar();

    // In the free space right of the tabs, above the notebook it lies on.
    sourceLine =
        new wxStaticText(clientPanel, wxID_ANY, wxEmptyString, wxPoint(420, 92), wxSize(664, -1),
                         wxALIGN_RIGHT | wxST_NO_AUTORESIZE, "SourceLine");
    sourceLine->SetToolTip(_("Where the configuration shown came from"));
    sourceLine->SetBackgroundColour(colours.notebook);
    sourceLine->Raise();

    WxStatusBar1 = MakeStatusBar(this, ID_WXSTATUSBAR1, "WxStatusBar1");
    WxStatusBar1->SetFieldsCount(1);
    WxStaticText7 = new wxStaticText(clientPanel, ID_WXSTATICTEXT7, "V " ENCODERBOARD_VERSION,
                                     wxPoint(810, 44), wxDefaultSize, 0, "WxStaticText7");
    WxStaticText7->SetToolTip(_("Version number of Configuration program"));
    // The file dialogs are made on first use (FileCommands).
    WxTimer1 = new wxTimer();
    WxTimer1->SetOwner(this, ID_WXTIMER1);
    SetStatusBar(WxStatusBar1);
    SetIcon(wxNullIcon);
    // Everything was made at the design's positions; larger text moves and sizes it all alike.
    ScaleChildren(this, textScale_.layout);
    // Fitted at their final size, in the font the display gives them.
    std::array<wxChoice*, model::kChannels> functions{}, reductions{};
    for (size_t r = 0; r < rows.size(); ++r) {
        functions[r] = rows[r].function;
        reductions[r] = rows[r].reduction;
    }
    FitItemsIn(functions);
    FitItemsIn(reductions);
    // A translation's longer texts widen what shows them and the window. The layout toggle
    // shows each of its labels in turn: it is fitted to the widest.
    const wxString startLabel = WxButton71->GetLabel();
    wxString widest = startLabel;
    for (const wxString& label : KeyGrid::LayoutLabels()) {
        if (WxButton71->GetTextExtent(label).x > WxButton71->GetTextExtent(widest).x) {
            widest = label;
        }
    }
    WxButton71->SetLabel(widest);
    const int grown = GrowToFitTexts(clientPanel);
    WxButton71->SetLabel(startLabel);
    KeepRightOfTabs(sourceLine, Notebook1);
    PlaceOnScreen(this, content,
                  wxSize(Scaled(1146, textScale_.layout) + grown, Scaled(660, textScale_.layout)));
    FollowDisplayScaling(this);
}

void ZUV_IrudFrm::CreateChannelPage() {
    wxWindow* page = WxNoteBookPage1;

    auto makeCheckBox = [&](int channel, NumberedControl c, Position first, const char* tip) {
        auto* box =
            new wxCheckBox(page, c.id, "", RowPosition(first, channel), SizeOf(kCheckBoxSize), 0,
                           wxDefaultValidator, NameOf("WxCheckBox", c.number));
        box->SetToolTip(texts::TrWx(tip));
        return box;
    };
    auto makeChoice = [&](int channel, NumberedControl c, Position first, Extent size,
                          const wxArrayString& items, const char* tip) {
        auto* choice = new wxChoice(page, c.id, RowPosition(first, channel), SizeOf(size), items, 0,
                                    wxDefaultValidator, NameOf("WxChoice", c.number));
        choice->SetToolTip(texts::TrWx(tip));
        SelectIfChanged(choice, wxNOT_FOUND);
        return choice;
    };
    wxFont numberFont(11, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, false);
    numberFont.SetFractionalPointSize(11 * textScale_.font);
    // A flat button: it reads as the number it always was, and takes the focus, a click and
    // the menu key, which name the channel.
    auto makeNumberLabel = [&](int channel, const NumberLabel& l) {
        auto* number =
            new wxButton(page, l.id, wxString() << channel, wxPoint(l.position.x, l.position.y),
                         wxDefaultSize, wxBORDER_NONE | wxBU_EXACTFIT | wxBU_LEFT,
                         wxDefaultValidator, NameOf("WxStaticText", l.number));
        number->SetFont(numberFont);
        ShowAsText(number);
        // Room for the larger italic font, whose slant reaches past the text's width.
        number->SetInitialSize(number->GetTextExtent(number->GetLabel()) + wxSize(4, 0));
        return number;
    };
    auto makeKeyButton = [&](int slot) {
        const KeyButtonControl& k = KeyButtons()[slot];
        auto* button = new wxButton(page, k.id, "", wxPoint(k.position.x, k.position.y),
                                    SizeOf(kKeyButtonSize), 0, wxDefaultValidator,
                                    NameOf("WxButton", k.number));
        button->SetToolTip(texts::TrWx(KeyColumnTooltip(model::ColumnOfSlot(slot))));
        keyButtons[slot] = button;
    };
    auto makeDecoration = [&](ControlClass kind, int number) {
        const Decoration& d = ChannelPageDecoration(kind, number);
        const wxPoint pos(d.position.x, d.position.y);
        const wxSize size = SizeOf(d.size);
        const wxString label = d.label ? texts::TrWx(d.label) : wxString();
        if (kind == ControlClass::StaticBox) {
            new wxStaticBox(page, d.id, label, pos, size);
        } else if (kind == ControlClass::StaticText) {
            new wxStaticText(page, d.id, label, pos, size, 0, NameOf("WxStaticText", number));
        } else {
            new wxStaticLine(page, d.id, pos, size, wxLI_VERTICAL);
        }
    };
    const wxArrayString functionNames = Translated(model::kFunctionNames);
    const wxArrayString reductionNames = AsTheyAre(keys::ReductionNames());
    // Makes the control of the page that the class word and number name.
    auto make = [&](PageControl c) {
        const auto is = [&c](ControlClass kind, const auto& control) {
            return c.kind == kind && c.number == control.number;
        };
        for (const ChannelRowControls& row : ChannelRowTable()) {
            frame::ChannelRow& made = rows[row.channel - 1];
            const int ch = row.channel;
            if (is(ControlClass::CheckBox, row.phaseB)) {
                made.phaseB = makeCheckBox(
                    ch, row.phaseB, kPhaseBBox,
                    wxTRANSLATE("Discard phase B changes  of encoder on this channel"));
                return;
            }
            if (is(ControlClass::CheckBox, row.overrun)) {
                made.overrun =
                    makeCheckBox(ch, row.overrun, kOverrunBox,
                                 wxTRANSLATE("Enable Overrun feature of encoder on this channel"));
                return;
            }
            if (is(ControlClass::Choice, row.reduction)) {
                made.reduction =
                    makeChoice(ch, row.reduction, kReductionChoice, kReductionSize, reductionNames,
                               wxTRANSLATE("Reduction of encoder pulses on this channel"));
                return;
            }
            if (is(ControlClass::Choice, row.function)) {
                made.function =
                    makeChoice(ch, row.function, kFunctionChoice, kFunctionSize, functionNames,
                               wxTRANSLATE("Function selection for this channel"));
                return;
            }
            if (is(ControlClass::ChannelNumber, row.label)) {
                made.number = makeNumberLabel(ch, row.label);
                return;
            }
        }
        for (int slot = 0; slot < model::kKeySlots; ++slot) {
            if (is(ControlClass::Button, KeyButtons()[slot])) return makeKeyButton(slot);
        }
        makeDecoration(c.kind, c.number);
    };

    for (const PageControl& control : ChannelPageOrder()) make(control);
    StackGroupBoxesBehind(page);
}

void ZUV_IrudFrm::CreateParametersPage() {
    wxWindow* page = WxNoteBookPage3;
    auto* keystroke =
        new wxStaticBox(page, ID_WXSTATICBOX17, _("Keystroke"), wxPoint(22, 14), wxSize(226, 88));
    keystroke->SetToolTip(_("Parameters of a single keystroke"));
    auto* firmware = new wxStaticBox(page, ID_WXSTATICBOX19, _("Firmware Version"),
                                     wxPoint(271, 14), wxSize(108, 88));
    firmware->SetToolTip(_("Firmware version of USB board"));

    const wxString lengthTip = texts::TrWx(kTimingFields[0].tip);
    const wxString pauseTip = texts::TrWx(kTimingFields[1].tip);
    auto makeText = [&](int number, int id, const wxString& label, wxPoint pos,
                        const wxString& tip) {
        auto* text = new wxStaticText(page, id, label, pos, wxDefaultSize, 0,
                                      NameOf("WxStaticText", number));
        if (!tip.empty()) text->SetToolTip(tip);
        return text;
    };
    auto makeEdit = [&](int number, int id, wxPoint pos, const wxString& tip) {
        auto* edit = new wxTextCtrl(page, id, "10", pos, wxSize(50, 19), wxTE_CENTRE,
                                    wxDefaultValidator, NameOf("WxEdit", number));
        edit->SetToolTip(tip);
        return edit;
    };
    makeText(1, ID_WXSTATICTEXT1, _("Length [ms]"), wxPoint(32, 42), lengthTip);
    makeText(3, ID_WXSTATICTEXT3, _("Pause [ms]"), wxPoint(32, 70), pauseTip);
    WxEdit1 = makeEdit(1, ID_WXEDIT1, wxPoint(123, 40), lengthTip);
    WxEdit2 = makeEdit(2, ID_WXEDIT2, wxPoint(123, 69), pauseTip);
    // The range and the firmware version read alike in every language.
    makeText(4, ID_WXSTATICTEXT4, "( 1 ... 250 )", wxPoint(182, 42), "");
    makeText(5, ID_WXSTATICTEXT5, "( 1 ... 250 )", wxPoint(182, 71), "");
    WxStaticText6 = makeText(6, ID_WXSTATICTEXT6, "0.0.0.0", wxPoint(299, 48),
                             _("Firmware version of USB board"));
    wxFont firmwareFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    firmwareFont.SetFractionalPointSize(14 * textScale_.font);
    WxStaticText6->SetFont(firmwareFont);
    WxStaticText6->SetInitialSize();
    StackGroupBoxesBehind(page);
}

void ZUV_IrudFrm::CreateTopBar() {
    wxWindow* bar = clientPanel;
    auto makeBox = [&](int id, const wxString& label, wxPoint pos, wxSize size) {
        new wxStaticBox(bar, id, label, pos, size);
    };
    auto makeButton = [&](int number, int id, const wxString& label, wxPoint pos, wxSize size,
                          const wxString& tip) {
        auto* button = new wxButton(bar, id, label, pos, size, 0, wxDefaultValidator,
                                    NameOf("WxButton", number));
        button->SetToolTip(tip);
        return button;
    };
    const wxSize buttonSize(75, 25);
    // TRANSLATORS: the group of the board list and "Enumerate": the encoder boards plugged in.
    makeBox(ID_WXSTATICBOX3, _("Keyboard Modules"), wxPoint(21, 18), wxSize(200, 56));
    Selection = new wxChoice(bar, ID_SELECTION, wxPoint(34, 40), wxSize(90, 23), wxArrayString(), 0,
                             wxDefaultValidator, "Selection");
    Selection->SetToolTip(_("Modules found"));
    SelectIfChanged(Selection, wxNOT_FOUND);
    // TRANSLATORS: a button: looks again for the encoder boards plugged in.
    WxButton5 = makeButton(5, ID_WXBUTTON5, _("Enumerate"), wxPoint(136, 39), buttonSize,
                           _("Re-Enumerate USB devices"));
    // TRANSLATORS: the group of "Get" and "Put": the configuration the board holds.
    makeBox(ID_WXSTATICBOX4, _("Module Data"), wxPoint(231, 18), wxSize(200, 56));
    // TRANSLATORS: a button: reads the configuration from the encoder board into the window.
    WxButton3 = makeButton(3, ID_WXBUTTON3, _("Get"), wxPoint(248, 39), buttonSize,
                           _("Read configuration from encoder board"));
    // TRANSLATORS: a button: writes the configuration shown to the encoder board.
    WxButton1 = makeButton(1, ID_WXBUTTON1, _("Put"), wxPoint(341, 39), buttonSize,
                           _("Write configuration to encoder board"));
    makeBox(ID_WXSTATICBOX5, _("Configuration File"), wxPoint(441, 18), wxSize(200, 56));
    // TRANSLATORS: a button: writes the configuration shown to an XML file.
    WxButton6 = makeButton(6, ID_WXBUTTON6, _("Save"), wxPoint(547, 39), buttonSize,
                           _("Write configuration data to XML file (Ctrl+S)"));
    // TRANSLATORS: a button: reads a configuration from an XML file into the window.
    WxButton2 = makeButton(2, ID_WXBUTTON2, _("Load"), wxPoint(457, 39), buttonSize,
                           _("Read configuration data from XML file (Ctrl+O)"));
    makeBox(ID_WXSTATICBOX6, _("Program"), wxPoint(650, 18), wxSize(104, 56));
    // TRANSLATORS: a button: ends the program.
    WxButton4 = makeButton(4, ID_WXBUTTON4, _("Exit"), wxPoint(665, 39), buttonSize,
                           _("Exit program (Ctrl+Q)"));
    WxButton71 = makeButton(71, ID_WXBUTTON71, KeyGrid::LayoutLabel(KeyGrid::LayoutLook::Start),
                            wxPoint(885, 39), wxSize(128, 25),
                            _("Toggle between fixed and custom key layout"));
    // Right of the toggle: the history of changes. Disabled until there is something to take back.
    const wxSize historySize(55, 25);
    // TRANSLATORS: a button: takes back the last change.
    undoButton = new wxButton(bar, wxID_UNDO, _("Undo"), wxPoint(1023, 39), historySize, 0,
                              wxDefaultValidator, "UndoButton");
    // TRANSLATORS: a button: makes the last change taken back again.
    redoButton = new wxButton(bar, wxID_REDO, _("Redo"), wxPoint(1083, 39), historySize, 0,
                              wxDefaultValidator, "RedoButton");
    StackGroupBoxesBehind(bar);
}
