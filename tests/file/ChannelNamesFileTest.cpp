// The channels' names in a configuration file: kept as an attribute of each channel's function
// value, which a reader that knows no names passes over; taken from c0..c15 alone, cut or left out
// when no name may hold them, never failing the load.
#include <gtest/gtest.h>

#include <string>

#include "LoadFixture.h"
#include "file/ConfigFile.h"

namespace {

using file::LoadResult;
using testsupport::Document;
using testsupport::Element;
using testsupport::Modifier;
using testsupport::UsageID;
using testsupport::Values;

// The three sections, each value holding its index, value `index` of the section `prefix` with
// `attributes` as well.
std::string SectionsWith(char prefix, int index, const std::string& attributes) {
    const int count = prefix == 'c' ? model::kConfigurationBytes : model::kKeySlots;
    const std::string name = prefix + std::to_string(index);
    const std::string section = Values(prefix, index) + "<" + name + " " + attributes + ">" +
                                std::to_string(index) + "</" + name + ">" +
                                Values(prefix, count, index + 1);
    const std::string configuration = prefix == 'c' ? Element("Configuration", section)
                                                    : Element("Configuration", Values('c', 48));
    return configuration + (prefix == 'm' ? Element("Modifier", section) : Modifier()) + UsageID();
}

model::NamedImage Named(const model::ConfigImage& image, int channel, const std::string& name) {
    model::NamedImage named(image);
    named.names[channel - 1] = name;
    return named;
}

struct NameCase {
    const char* what;
    char prefix;  // the section of the value with the attributes
    int index;
    std::string attributes;
    int channel;       // the channel that gets a name; 0: none does
    std::string name;  // its name
};

class FileNameTest : public testsupport::LoadTest, public testing::WithParamInterface<NameCase> {};

TEST_P(FileNameTest, TakesANameOnlyFromAChannelsFunctionAndOnlyOneANameMayBe) {
    const NameCase& c = GetParam();
    const std::string text = Document(SectionsWith(c.prefix, c.index, c.attributes));
    model::NamedImage loaded(testsupport::UntouchedImage(), model::ChannelNames{"old"});
    EXPECT_EQ(file::LoadConfigurationFromBuffer(text, loaded), LoadResult::Loaded);
    const model::NamedImage expected = c.channel
                                           ? Named(testsupport::IndexImage(), c.channel, c.name)
                                           : model::NamedImage(testsupport::IndexImage());
    EXPECT_EQ(loaded, expected) << "the names are the file's, and no others";
    // Loaded as an image alone, as a reader that knows no names does: the same image.
    EXPECT_EQ(Load(text), LoadResult::Loaded);
    EXPECT_EQ(image, testsupport::IndexImage());
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileNameTest,
    testing::Values(
        NameCase{"ChannelThree", 'c', 2, "name=\"HDG knob\"", 3, "HDG knob"},
        NameCase{"ChannelOne", 'c', 0, "name=\"Gear lever\"", 1, "Gear lever"},
        NameCase{"ChannelSixteen", 'c', 15, "name=\"Flaps\"", 16, "Flaps"},
        NameCase{"OtherScript", 'c', 2, "name=\"\u9AD8\u5EA6 \u03A9\"", 3, "\u9AD8\u5EA6 \u03A9"},
        NameCase{"EscapedByXml", 'c', 2, "name=\"A &amp; B &lt;1&gt; &quot;q&quot;\"", 3,
                 "A & B <1> \"q\""},
        NameCase{"OtherAttributesPassedOver", 'c', 2, "colour=\"red\" name=\"Trim\" id=\"7\"", 3,
                 "Trim"},
        NameCase{"OnlyOtherAttributes", 'c', 2, "label=\"Trim\"", 0, ""},
        NameCase{"NotAChannelsFunction", 'c', 16, "name=\"Reduction\"", 0, ""},
        NameCase{"NotInConfiguration", 'm', 2, "name=\"Modifier\"", 0, ""},
        NameCase{"TooLongIsCut", 'c', 2, "name=\"Throttle quadrant left lever, reverse detent\"", 3,
                 "Throttle quadrant left lever, re"},
        NameCase{"BlanksAroundDropped", 'c', 2, "name=\"  Trim  \"", 3, "Trim"},
        NameCase{"OnlyBlanks", 'c', 2, "name=\"   \"", 0, ""},
        // The parser makes a line break written as it is a blank; one written as a reference
        // stays a line break, which no name holds.
        NameCase{"LiteralLineBreakIsABlank", 'c', 2, "name=\"Gear\nlever\"", 3, "Gear lever"},
        NameCase{"LineBreakReference", 'c', 2, "name=\"Gear&#10;lever\"", 0, ""},
        NameCase{"TabReference", 'c', 2, "name=\"Gear&#9;lever\"", 0, ""},
        NameCase{"ControlReference", 'c', 2, "name=\"&#x7F;Gear\"", 0, ""}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

TEST(FileNamesTest, AStrayValueOfAChannelGivesItNoName) {
    // A second c2 after c47 is no value of the section: its name is not the channel's.
    const std::string text =
        Document(Element("Configuration", Values('c', 48) + "<c2 name=\"Stray\">9</c2>") +
                 Modifier() + UsageID());
    model::NamedImage loaded;
    ASSERT_EQ(file::LoadConfigurationFromBuffer(text, loaded), LoadResult::Loaded);
    EXPECT_EQ(loaded, model::NamedImage(testsupport::IndexImage()));
}

TEST(FileNamesTest, AFailedLoadLeavesTheNamesAsTheyWere) {
    const std::string text =
        Document(Element("Configuration", "<c0 name=\"Gear\">1</c0>") + Modifier() + UsageID());
    const model::NamedImage before = Named(model::PatternImage(4), 9, "Gear lever");
    model::NamedImage loaded = before;
    EXPECT_EQ(file::LoadConfigurationFromBuffer(text, loaded), LoadResult::CountConfiguration);
    EXPECT_EQ(loaded, before);
}

// Every name in a saved file comes back, whatever it holds.
TEST(FileNamesTest, SavedNamesLoadBack) {
    testsupport::TempFolder folder;
    model::NamedImage saved(model::PatternImage(9));
    saved.names = {"HDG knob",
                   "",
                   "A & B <1> \"q\" 'r'",
                   "\u9AD8\u5EA6\u65CB\u94AE",
                   "",
                   "",
                   "",
                   "",
                   "Gear lever \U0001F6EC",
                   "",
                   "",
                   "",
                   "",
                   "",
                   "",
                   "Flaps"};
    ASSERT_TRUE(file::SaveConfiguration(saved, folder.File("named.xml")));
    model::NamedImage loaded;
    ASSERT_EQ(file::LoadConfiguration(folder.File("named.xml"), loaded), LoadResult::Loaded);
    EXPECT_EQ(loaded, saved);
}

TEST(FileNamesTest, ANamedFileIsTheUnnamedOneWithAnAttributeOnEachNamedChannel) {
    const model::ConfigImage image = model::PatternImage(2);
    std::string named = file::ConfigurationXml(Named(image, 3, "HDG knob"));
    const std::string attribute = " name=\"HDG knob\"";
    const size_t at = named.find("<c2" + attribute + ">");
    ASSERT_NE(at, std::string::npos) << named;
    named.erase(at + 3, attribute.size());
    EXPECT_EQ(named, file::ConfigurationXml(image));
}

TEST(FileNamesTest, SixteenLongestNamesStayWithinTheLoadLimits) {
    // Quotes are escaped into six bytes each, four-byte characters take four: the largest names.
    for (const std::string& character : {std::string("\""), std::string("\U0001F6EC")}) {
        model::NamedImage saved(model::PatternImage(1));
        std::string longest;
        for (size_t i = 0; i < model::kLongestChannelName; ++i) longest += character;
        saved.names.fill(longest);
        model::NamedImage loaded;
        EXPECT_EQ(file::LoadConfigurationFromBuffer(file::ConfigurationXml(saved), loaded),
                  LoadResult::Loaded);
        EXPECT_EQ(loaded, saved);
    }
}

}  // namespace
