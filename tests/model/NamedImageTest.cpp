// What a channel's name may hold, wherever it comes from: a file, the remembered names, the name
// dialog.
#include <gtest/gtest.h>

#include "model/NamedImage.h"

namespace model {
namespace {

// A text has one of three outcomes: the trimmed and shortened name, an empty string when nothing
// but blanks is left, or nullopt when the text is refused. Malformed UTF-8 and control characters
// are refused, not repaired or stripped.
TEST(ChannelNameRules, OneLineOfAtMost32CharactersOfAnyScript) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::string> name;  // nothing: refused
    };
    // Whole literals: GCC 12 warns falsely of strings joined here.
    const std::string longest = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
    const std::string tooLong = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxy";
    const std::string blanksThenLongest = "   xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
    // 31 letters, a blank and a "y" make 33 characters. The first 32 end in the blank, so trimming
    // must also follow the cut, which leaves 31 letters.
    const std::string cutAtABlank = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx y";
    // The newline is the 33rd character. Cutting before checking would drop it and accept the
    // rest, so the whole text must be checked.
    const std::string controlPastTheEnd = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n";
    std::string greek32;
    // 32 of these take 64 bytes, so a limit counted in bytes would keep only 16 of them.
    for (int i = 0; i < 32; ++i) greek32 += "\u03A9";  // two bytes each
    std::string greek33 = greek32;
    greek33 += "\u03A9";
    const Case cases[] = {
        {"a plain name", "HDG knob", "HDG knob"},
        {"another script", "\u9AD8\u5EA6\u65CB\u94AE", "\u9AD8\u5EA6\u65CB\u94AE"},
        {"an emoji", "Gear \U0001F6EC", "Gear \U0001F6EC"},
        {"blanks around dropped", "  Gear lever  ", "Gear lever"},
        {"only blanks: no name", "   ", ""},
        {"nothing: no name", "", ""},
        {"32 characters kept whole", longest, longest},
        {"a 33rd character cut", tooLong, longest},
        {"cut by characters, not bytes", greek33, greek32},
        {"blanks before do not count", blanksThenLongest, longest},
        {"a blank where it was cut goes too", cutAtABlank, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {"a newline", "Gear\nlever", std::nullopt},
        {"a tab", "Gear\tlever", std::nullopt},
        {"a carriage return", "Gear\r", std::nullopt},
        {"escape", "\x1b[31mred", std::nullopt},
        {"delete", "a\x7f", std::nullopt},
        {"a C1 control", "a\u009b", std::nullopt},
        {"the line separator", "a\u2028b", std::nullopt},
        {"a control past the 32nd character", controlPastTheEnd, std::nullopt},
        {"malformed UTF-8", "Gear \xC3", std::nullopt},
        {"an overlong form", "\xC0\xAF", std::nullopt},
        {"a surrogate", "\xED\xA0\x80", std::nullopt},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"a continuation byte alone", "\x80", std::nullopt},
    };
    // The comparison is between optionals, so a refusal (nullopt) never passes for "no name" (an
    // empty string).
    for (const Case& c : cases) EXPECT_EQ(ChannelNameOf(c.text), c.name) << c.what;
}

TEST(NamedImageTest, AnImageWithoutNamesNamesNoChannel) {
    const NamedImage unnamed(PatternImage(3));
    EXPECT_FALSE(AnyNamed(unnamed.names));
    NamedImage named = unnamed;
    // The names are indexed from zero: index 8 belongs to channel 9. The image stays as copied, so
    // the inequality below can come from the name alone.
    named.names[8] = "Gear lever";
    EXPECT_TRUE(AnyNamed(named.names));
    EXPECT_NE(named, unnamed) << "a name alone makes another configuration";
}

}  // namespace
}  // namespace model
