/*
 * Checks the text, HTML and CSV renderings of the same sheet. A table of cases gives fragments
 * that each format must or must not contain, which covers escaping, quoting, line breaks, the
 * optional name column and the fixed layout. Two further tests look at the text table alone: one
 * compares a complete rendering, the other measures line widths in terminal cells. Images come
 * from the helpers in SheetImages.h and pass through BuildSheet before a renderer sees them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "sheet/DisplayWidth.h"
#include "sheet/KeyMapSheet.h"
#include "tests/sheet/SheetImages.h"

using namespace sheet;
using namespace sheet_test;

namespace {

// Names each usage by a fixed text, for keys that need escaping or quoting.
KeyNamer NamesByUsage(std::vector<std::string> names) {
    // Usage 0x04 takes the first name, matching the keys SetAllKeys hands out. The names are
    // captured by value because the namer outlives this call; at() throws on a usage beyond the
    // list.
    return [names](uint8_t, uint8_t usage) { return names.at(usage - 0x04); };
}

// One sheet and what its three renderings must and must not contain. The image is a function, so
// it is built when the test runs, not when the table is initialised; a plain ConfigImage it
// returns becomes a NamedImage without names. An empty list checks nothing.
struct RenderCase {
    const char* name;
    std::function<model::NamedImage()> image;
    KeyNamer keyName;
    Source source;
    std::vector<std::string> inText, notInText;
    std::vector<std::string> inHtml, notInHtml;
    std::vector<std::string> inCsv, notInCsv;
};

model::ConfigImage OneChannel(int function) {
    model::ConfigImage image = ImageWithTiming();
    SetFunction(image, 3, function);
    SetAllKeys(image, 3);
    return image;
}

// Channel 3 (pushbuttons) and channel 9 (a single encoder) in use, channel 3 named `name`, and
// channel 5, not in use, named too.
model::NamedImage NamedChannelThree(const std::string& name) {
    model::NamedImage named(OneChannel(model::PUSHBUTTONS));
    // Channel 9 gets no keys, so its event cells are blank in every format and its name cell is
    // too.
    SetFunction(named.image, 9, model::SINGLE_ENCODER);
    named.names[2] = name;
    // Index 4 is channel 5, which has no row. Its name must neither be shown nor bring in the name
    // column, which the case with an empty `name` tests by itself.
    named.names[4] = "Unused";
    return named;
}

// The fragments carry their separators, so they also fix the layout. In text, "A" and 11 blanks
// fill the 10 cells of "1 right/on" plus a gap of 2, and "D\n" shows that empty cells at the end
// leave no blanks. CSV keeps those cells as empty fields, ends lines with CRLF and leaves out the
// notes. It quotes only fields that need it and doubles quotes inside them: "q" with its quotes
// becomes """q""".
const RenderCase kCases[] = {
    {"dual encoder",
     [] { return OneChannel(model::DUAL_ENCODER); },
     KeyButtonText,
     FromBoard{"SIM-0002", "2.0.1.5"},
     {"Board SIM-0002, firmware 2.0.1.5", "2 right/on", "Dual Encoder",
      "A           B           C           D\n"},
     {"D           E"},
     {"<p>Board SIM-0002, firmware 2.0.1.5</p>", "<th>2 left/off</th>", "<td>D</td><td></td>"},
     {"N/A", "<td>E</td>"},
     {"3,Dual Encoder,,A,B,C,D,,\r\n"},
     {"Name"}},
    {"pushbuttons",
     [] { return OneChannel(model::PUSHBUTTONS); },
     KeyButtonText,
     FromFile{"left panel.xml"},
     {"File left panel.xml", "Pushbutton"},
     {" B ", " D "},
     {"<td>A</td><td></td><td>C</td><td></td><td>E</td><td></td>"},
     {"<td>B</td>"},
     {"3,Pushbutton,,A,,C,,E,\r\n"},
     {}},
    {"switches",
     [] { return OneChannel(model::SWITCHES); },
     KeyButtonText,
     Unnamed{},
     {"Switch (ON + OFF)", "3 off"},
     {"Board", "File"},
     {"<td>E</td><td>F</td></tr>"},
     {},
     {"3,Switch (ON + OFF),,A,B,C,D,E,F\r\n"},
     {}},
    {"fixed layout",
     [] {
         // The channel has all its keys set, so the fragments below prove that the fixed layout
         // hides them.
         model::ConfigImage image = OneChannel(model::ENCODER_AND_SWITCH);
         image.Configuration[model::kFixedLayoutByte] = 1;
         return image;
     },
     KeyButtonText,
     Unnamed{},
     {"fixed key layout", "Encoder + Switch"},
     {"right/on", " A "},
     {"fixed key layout", "<td>Encoder + Switch</td><td></td></tr>"},
     {"right/on", "<td>A</td>"},
     {"Channel,Function,Reduction\r\n3,Encoder + Switch,\r\n"},
     {"right/on"}},
    {"named channels",
     [] { return NamedChannelThree("Gear <lever> & \"up\""); },
     KeyButtonText,
     Unnamed{},
     {"Channel  Name                 Function", "3        Gear <lever> & \"up\"  Pushbutton",
      "9                             Single Encoder"},
     {"Unused"},
     {"<th>Channel</th><th>Name</th><th>Function</th>",
      "<td>3</td><td>Gear &lt;lever&gt; &amp; &quot;up&quot;</td><td>Pushbutton</td>",
      "<td>9</td><td></td><td>Single Encoder</td>"},
     {"Unused"},
     // Last, so that a reader of the older table keeps its columns.
     {"Channel,Function,Reduction,1 right/on,1 left/off,2 right/on,2 left/off,3 on,3 off,Name\r\n",
      "3,Pushbutton,,A,,C,,E,,\"Gear <lever> & \"\"up\"\"\"\r\n", "9,Single Encoder,,,,,,,,\r\n"},
     {"Unused"}},
    {"only a channel not in use named",
     [] { return NamedChannelThree(""); },
     KeyButtonText,
     Unnamed{},
     {"Channel  Function"},
     {"Name", "Unused"},
     {"<th>Channel</th><th>Function</th>"},
     {"Name", "Unused"},
     {"3 off\r\n3,Pushbutton,"},
     {"Name", "Unused"}},
    {"empty image",
     [] { return ImageWithTiming(); },
     KeyButtonText,
     Unnamed{},
     {"No channel has a function.", "Keystroke length 12 ms, pause 7 ms"},
     {"Channel"},
     {"<p>No channel has a function.</p>"},
     {"<table"},
     {"Channel,Function,Reduction,1 right/on,1 left/off,2 right/on,2 left/off,3 on,3 off\r\n"},
     {"No channel"}},
    {"long keystrokes",
     [] { return OneChannel(model::ENCODER_WITH_PUSHBUTTON); },
     NamesByUsage({"alt+ctl+shft+=+key", "ctl+shft+Page Down", "Euro+Sign+Long"}),
     Unnamed{},
     {"alt+ctl+shft+=+key", "ctl+shft+Page Down"},
     {},
     // one break near the middle where there is no blank, never inside "=+key" or around " + "
     {"<td>alt+ctl+<br>shft+=+key</td><td>ctl+shft+Page Down</td><td>Euro+<br>Sign+Long</td>",
      "<td>Encoder + PushBtn</td>"},
     {},
     {"3,Encoder + PushBtn,,alt+ctl+shft+=+key,ctl+shft+Page Down,Euro+Sign+Long,,,\r\n"},
     {"<br>"}},
    {"keys needing escaping",
     [] { return OneChannel(model::SWITCHES); },
     NamesByUsage({"<", "&", "\"q\"", "a,b", "x\ny", "it's"}),
     FromFile{"<b>&amp;.xml"},
     {"File <b>&amp;.xml"},
     {},
     {"<td>&lt;</td><td>&amp;</td><td>&quot;q&quot;</td><td>a,b</td><td>x\ny</td>"
      "<td>it&#39;s</td>",
      "<p>File &lt;b&gt;&amp;amp;.xml</p>"},
     {"<td><</td>", "<td>&</td>", "<b>"},
     {"3,Switch (ON + OFF),,<,&,\"\"\"q\"\"\",\"a,b\",\"x\ny\",it's\r\n"},
     {}},
};

// Looks for plain, case-sensitive substrings. The checks don't stop the test, so one run reports
// every fragment that fails, with the case, the format and the whole rendering.
void ExpectHas(const std::string& rendered, const std::vector<std::string>& wanted,
               const std::vector<std::string>& unwanted, const char* format, const char* name) {
    for (const std::string& text : wanted) {
        EXPECT_NE(rendered.find(text), std::string::npos)
            << name << ": " << format << " lacks \"" << text << "\" in\n"
            << rendered;
    }
    for (const std::string& text : unwanted) {
        EXPECT_EQ(rendered.find(text), std::string::npos)
            << name << ": " << format << " has \"" << text << "\" in\n"
            << rendered;
    }
}

}  // namespace

TEST(SheetRender, EachFormatShowsTheSheetsContent) {
    for (const RenderCase& c : kCases) {
        // The three formats render one and the same sheet, so a difference between them comes from
        // the renderer.
        const Sheet sheet = BuildSheet(c.image(), c.source, c.keyName);
        ExpectHas(RenderText(sheet), c.inText, c.notInText, "text", c.name);
        ExpectHas(RenderHtml(sheet), c.inHtml, c.notInHtml, "HTML", c.name);
        ExpectHas(RenderCsv(sheet), c.inCsv, c.notInCsv, "CSV", c.name);
    }
}

TEST(SheetRender, TextTableIsAlignedByColumns) {
    model::ConfigImage image = ImageWithTiming();
    SetFunction(image, 1, model::SINGLE_ENCODER);
    SetFunction(image, 12, model::SWITCHES);
    SetAllKeys(image, 1);
    SetAllKeys(image, 12);
    // Must follow SetAllKeys, which would overwrite the usage set below. The key reads
    // "alt+ctl+shft+=+key", 18 characters against 10 in its heading, so here a cell and not the
    // heading decides the column's width.
    image.Modifier[model::SlotOf(12, 1)] = 0x07;
    image.UsageID[model::SlotOf(12, 1)] = 0x2E;
    const Sheet sheet = BuildSheet(image, Unnamed{});
    std::string expected = "Key map\n\n";
    // The notes are copied from the sheet, so this test fixes their place and line ends but not
    // their wording.
    for (const std::string& note : sheet.notes) expected += note + "\n";
    expected +=
        "\n"
        "Channel  Function           Reduction  1 right/on          1 left/off  2 right/on  "
        "2 left/off  3 on  3 off\n"
        "-------  -----------------  ---------  ------------------  ----------  ----------  "
        "----------  ----  -----\n"
        "1        Single Encoder                A                   B\n"
        "12       Switch (ON + OFF)             alt+ctl+shft+=+key  B           C           "
        "D           E     F\n";
    EXPECT_EQ(RenderText(sheet), expected);
}

TEST(SheetRender, TextColumnsLineUpForWideAndCombiningCharacters) {
    model::ConfigImage image{};
    SetFunction(image, 1, model::SWITCHES);
    // Channel 2 gets no keys: its slots hold usage 0, which the namer below calls "other" in all
    // six columns.
    SetFunction(image, 2, model::SWITCHES);
    SetAllKeys(image, 1);
    // "Ä" in two bytes, "中文" two wide characters, "e" with a combining accent; every other key
    // as wide as the last heading, "3 off", so that every line of the table ends in one column
    const KeyNamer namer = [](uint8_t, uint8_t usage) -> std::string {
        if (usage == 0x04) return "\xC3\x84";
        // Six bytes, two characters, four cells: padding by bytes or by characters would shift the
        // columns after it.
        if (usage == 0x05) return "\xE4\xB8\xAD\xE6\x96\x87";
        if (usage == 0x06) return "e\xCC\x81";
        return "other";
    };
    const std::string text = RenderText(BuildSheet(image, Unnamed{}, namer));
    // Skips the title and the notes and starts at the heading line. If there were no table, find
    // would return npos and substr would throw.
    std::istringstream lines(text.substr(text.find("Channel")));
    std::vector<std::size_t> widths;
    for (std::string line; std::getline(lines, line);) widths.push_back(DisplayWidth(line));
    // Four lines: headings, dashes and two channels. The comparison fails on a different number of
    // lines as well as on unequal widths.
    EXPECT_EQ(widths, std::vector<std::size_t>(4, widths.front())) << text;
}
