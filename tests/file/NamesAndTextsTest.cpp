// The ".xml" a typed name gets, the name proposed for a board, and the texts of the file
// operations.
#include <gtest/gtest.h>

#include <string>

#include "file/ConfigFile.h"
#include "file/FileNames.h"

namespace {

// Compares what the naming and text functions return with literal strings, so a change in a single
// character, down to a leading blank, fails here. The naming rules are tables of inputs and
// expected outputs, which a parameterised suite feeds through one test body; a new case needs only
// a new row. The fixed texts are checked directly. Expected names outside ASCII are spelled as
// UTF-8 bytes.
struct NameCase {
    std::string typed;
    std::string saved;
};

// Adds no state of its own. Each row becomes a separate test, so one failing row does not hide the
// others.
class XmlExtensionTest : public testing::TestWithParam<NameCase> {};

TEST_P(XmlExtensionTest, AppendsXmlOnlyWithoutAnExtension) {
    EXPECT_EQ(file::WithXmlExtension(GetParam().typed), GetParam().saved);
}

// Only a dot inside the last part of the path, with something on both sides, makes an extension:
// "board.v2" stays, while the dots in "u.d/A1B2C3" and ".board" don't count. A dot at the very end
// is completed, not doubled: "config." becomes "config.xml". Where there is no file name, nothing
// is appended. The literals are split after \xA4 because a hex escape would swallow the "ff" that
// follows.
INSTANTIATE_TEST_SUITE_P(Names, XmlExtensionTest,
                         testing::Values(NameCase{"/home/u/config", "/home/u/config.xml"},
                                         NameCase{"/home/u/config.xml", "/home/u/config.xml"},
                                         NameCase{"/home/u/config.XML", "/home/u/config.XML"},
                                         NameCase{"/home/u/board.v2", "/home/u/board.v2"},
                                         NameCase{"/home/u/config.", "/home/u/config.xml"},
                                         NameCase{"/home/u.d/A1B2C3", "/home/u.d/A1B2C3.xml"},
                                         NameCase{"/home/u/.board", "/home/u/.board.xml"},
                                         NameCase{"/home/u/Sch\xC3\xA4"
                                                  "ffer",
                                                  "/home/u/Sch\xC3\xA4"
                                                  "ffer.xml"},
                                         NameCase{"/home/u/", "/home/u/"}, NameCase{"", ""}));

// The serial goes in as wide text and the name comes out as UTF-8.
struct SerialCase {
    std::wstring serial;
    std::string proposed;
};

// Failures show the name expected.
std::ostream& operator<<(std::ostream& out, const SerialCase& c) {
    return out << '"' << c.proposed << '"';
}

class ProposedNameTest : public testing::TestWithParam<SerialCase> {};

// The serial number comes from the board: whatever it holds, the name stays in the folder the
// user chose, is no hidden file, and reads like the serial.
TEST_P(ProposedNameTest, IsTheSerialMadeSafeAsAFileName) {
    EXPECT_EQ(file::ProposedFileName(GetParam().serial), GetParam().proposed);
}

// Control characters vanish, and separators and characters such as ':' or '*' each become an
// underscore. "../x" loses its leading dots and turns its slash into "_x.xml". "\x01.x" must give
// "x.xml": dropping the control character must not leave the dot in front. Blanks go at the ends
// only. 200 digits are cut to 60 before ".xml" is added. If nothing is left, as with "..", the
// name is empty and gets no extension.
INSTANTIATE_TEST_SUITE_P(
    Serials, ProposedNameTest,
    testing::Values(SerialCase{L"SIM-0001", "SIM-0001.xml"}, SerialCase{L"", ""},
                    SerialCase{L"a/b", "a_b.xml"}, SerialCase{L"a\\b", "a_b.xml"},
                    SerialCase{L"../x", "_x.xml"}, SerialCase{L"..", ""},
                    SerialCase{L"/etc/passwd", "_etc_passwd.xml"},
                    SerialCase{L".hidden", "hidden.xml"},
                    SerialCase{L"\x01"
                               L"ab",
                               "ab.xml"},
                    SerialCase{L"a\nb\x7F"
                               L"c\x85",
                               "abc.xml"},
                    SerialCase{L"\x01.x", "x.xml"}, SerialCase{L"C:*?", "C___.xml"},
                    SerialCase{L"  AB 12  ", "AB 12.xml"},
                    SerialCase{L"Sch\u00E4ffer",
                               "Sch\xC3\xA4"
                               "ffer.xml"},
                    SerialCase{std::wstring(200, L'7'), std::string(60, '7') + ".xml"}));

TEST(StatusTextTest, EveryOutcomeHasItsOwnText) {
    using file::LoadResult;
    // The list is kept by hand: a new outcome is checked only once it has a row here.
    const std::pair<LoadResult, std::string> texts[] = {
        {LoadResult::Loaded, " Configuration file successfully loaded"},
        {LoadResult::CantLoadFile, " Can't load file"},
        {LoadResult::NoArrays, " Can't find node 'Arrays' in file"},
        {LoadResult::NoConfiguration, " Can't find node 'Configuration' in file"},
        {LoadResult::NoModifier, " Can't find node 'Modifier' in file"},
        {LoadResult::NoUsageID, " Can't find node 'UsageID' in file"},
        {LoadResult::CountConfiguration, " Incorrect number of elements in node 'Configuration'"},
        {LoadResult::CountModifier, " Incorrect number of elements in node 'Modifier'"},
        {LoadResult::CountUsageID, " Incorrect number of elements in node 'UsageID'"},
    };
    for (const auto& [result, text] : texts) EXPECT_EQ(file::StatusText(result), text);
    EXPECT_EQ(file::SaveStatusText(true), " Configuration file saved");
    EXPECT_EQ(file::SaveStatusText(false), " Can't save file");
}

TEST(StatusTextTest, AFailedSaveSaysWhyWhereItKnows) {
    EXPECT_EQ(file::SaveFailureReason(
                  {.saved = false, .refusedLink = "/tmp/shared", .accessListLost = false}),
              "/tmp/shared is another user's link in a shared folder");
    EXPECT_EQ(file::SaveFailureReason({.saved = false, .refusedLink = {}, .accessListLost = true}),
              "the file's access control list can't be kept");
    // An outcome that gives no cause yields an empty text.
    EXPECT_EQ(file::SaveFailureReason({}), "");
}

TEST(StatusTextTest, TheReplaceQuestionNamesTheFile) {
    // The quotation marks are the curly U+201C and U+201D, not the ASCII ones.
    EXPECT_EQ(file::ReplaceQuestionText("panel.xml"),
              "A file named \u201Cpanel.xml\u201D already exists. Do you want to replace it?");
}

}  // namespace
