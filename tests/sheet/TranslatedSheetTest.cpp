// In another language the sheet people read is translated, and the CSV that programs read stays
// the same bytes.
#include <gtest/gtest.h>

#include "sheet/KeyMapSheet.h"
#include "tests/sheet/SheetImages.h"
#include "tests/support/MemoryCatalogue.h"

using namespace sheet;
using namespace sheet_test;
using testsupport::MemoryCatalogue;

namespace {

// Channel 2 a single encoder, named; channel 4 pushbuttons.
model::NamedImage TwoChannels() {
    // Both channels get all six keys, though each function uses only some of them. The name at
    // index 1 belongs to channel 2 and is what makes the name column appear, so that its heading
    // can be checked.
    model::NamedImage named(ImageWithTiming());
    SetFunction(named.image, 2, model::SINGLE_ENCODER);
    SetFunction(named.image, 4, model::PUSHBUTTONS);
    SetAllKeys(named.image, 2);
    SetAllKeys(named.image, 4);
    named.names[1] = "HDG knob";
    return named;
}

const Source kFromBoard = FromBoard{"SIM-0001", "1.2.3.4"};

MemoryCatalogue German() {
    // Returned as a temporary, the catalogue is constructed directly in the caller's variable,
    // without a copy or a move.
    return MemoryCatalogue(
        "de_AT", {
                     {"Key map", "Tastenbelegung"},
                     {"Channel", "Kanal"},
                     {"Function", "Funktion"},
                     {"Name", "Bezeichnung"},
                     {"1 right/on", "1 rechts/ein"},
                     {"Single Encoder", "Einzelner Drehgeber"},
                     {"Pushbutton", "Taster"},
                     // The arguments the other way round: each sentence is one text.
                     {"Board %s, firmware %s", "Firmware %2$s der Platine %1$s"},
                     {"Keystroke length %d ms, pause %d ms", "Tastendruck %d ms, Pause %d ms"},
                 });
}

}  // namespace

TEST(TranslatedSheet, PeopleReadTheirLanguageAndProgramsTheFixedWords) {
    // The English renderings must be made before the catalogue below exists, or there would be
    // nothing to compare the CSV with.
    const std::string englishCsv = RenderCsv(BuildSheet(TwoChannels(), kFromBoard));
    const std::string englishHtml = RenderHtml(BuildSheet(TwoChannels(), kFromBoard));
    EXPECT_NE(englishHtml.find("<html lang=\"en\">"), std::string::npos) << englishHtml;

    // Nothing is handed this object: it takes effect by being alive, so it must stay in scope
    // while the sheet is built and rendered.
    const MemoryCatalogue german = German();
    const Sheet sheet = BuildSheet(TwoChannels(), kFromBoard);
    const std::string text = RenderText(sheet);
    const std::string html = RenderHtml(sheet);
    // The padding follows the translated headings: "Kanal" plus two blanks puts the name at the
    // eighth cell. The board line shows its arguments swapped.
    for (const char* translated : {"Tastenbelegung", "Firmware 1.2.3.4 der Platine SIM-0001",
                                   "Tastendruck 12 ms, Pause 7 ms", "Kanal  Bezeichnung  Funktion",
                                   "2      HDG knob     Einzelner Drehgeber", "Taster"}) {
        EXPECT_NE(text.find(translated), std::string::npos) << translated << " in\n" << text;
    }
    // The catalogue's "de_AT" must appear in the lang attribute with a hyphen.
    for (const char* translated :
         {"<html lang=\"de-AT\">", "<title>Tastenbelegung</title>",
          "<th>Kanal</th><th>Bezeichnung</th><th>Funktion</th>", "<th>1 rechts/ein</th>",
          "<td>2</td><td>HDG knob</td><td>Einzelner Drehgeber</td>"}) {
        EXPECT_NE(html.find(translated), std::string::npos) << translated << " in\n" << html;
    }
    // Rendered from the sheet built under the German catalogue, the CSV must still equal the
    // English one byte for byte.
    EXPECT_EQ(RenderCsv(sheet), englishCsv);
}
