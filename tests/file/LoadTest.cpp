// Loading configuration files: what loads, what fails with which result, and that a failed load
// leaves the image exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif
#include "LoadFixture.h"

namespace {

using file::LoadResult;
using testsupport::AllSections;
using testsupport::Configuration;
using testsupport::Document;
using testsupport::Element;
using testsupport::LoadTest;
using testsupport::Modifier;
using testsupport::UsageID;
using testsupport::Values;

// Feeds XML text to the loader and checks both the result it returns and the bytes it puts into
// the image. The parameterised fixtures build on LoadTest, whose Load and image they share: a
// table row supplies the text, the test body loads it and then compares the whole image. Rejected
// texts must leave the image equal to UntouchedImage, and accepted ones must give IndexImage.
// ValueTest starts from a document that loads, swaps the content of one element and expects one
// byte to differ. Files that can't be opened or read are tried by path in a temporary folder.
struct FileCase {
    const char* name;
    std::string text;
    LoadResult result;
};

// GoogleTest prints a failing parameter through this operator. The name is enough to find the row,
// and long texts such as the million '<' of NothingButMarkup stay out of the output.
std::ostream& operator<<(std::ostream& out, const FileCase& c) {
    return out << c.name;
}

// ---- failures: each one names its fault and changes nothing ----

class FailingFileTest : public LoadTest, public testing::WithParamInterface<FileCase> {};

// Both checks are EXPECT, so a wrong result doesn't hide that the image was changed as well.
TEST_P(FailingFileTest, ReportsTheFaultAndLeavesTheImageAlone) {
    EXPECT_EQ(Load(GetParam().text), GetParam().result);
    EXPECT_EQ(image, testsupport::UntouchedImage());
}

// Whatever follows UsageID is judged as if a new Configuration had to start there. This unknown
// section therefore gives NoConfiguration, while a second Configuration gives CountConfiguration.
const std::string kFourthSection = Element("Extra", "");

// Opens all levels before closing them, so the text stays well formed: Nested(2) is
// <x><x></x></x>. That is why DeepNesting expects NoConfiguration and not CantLoadFile.
std::string Nested(int depth) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += "<x>";
    for (int level = 0; level < depth; ++level) text += "</x>";
    return text;
}

// Text that doesn't parse gives CantLoadFile; after that the sections are expected in the order
// Configuration, Modifier, UsageID. The count cases sit one beside the limit: 47 and 49 against
// 48, 95 and 97 against 96. Names and order matter too: C1BeforeC0 only swaps two values and still
// gives CountConfiguration. CutShort relies on the full document being longer than 900 characters,
// because substr would otherwise return all of it and the file would load.
INSTANTIATE_TEST_SUITE_P(
    Files, FailingFileTest,
    testing::Values(
        FileCase{"NotXml", "these are not the bytes of an XML file", LoadResult::CantLoadFile},
        FileCase{"Empty", "", LoadResult::CantLoadFile},
        FileCase{"CutShort", Document(AllSections()).substr(0, 900), LoadResult::CantLoadFile},
        FileCase{"TwoRoots", Document(AllSections()) + "<Arrays/>", LoadResult::CantLoadFile},
        FileCase{"OtherRoot", "<Board>" + AllSections() + "</Board>", LoadResult::NoArrays},
        FileCase{"RootInOtherCase", "<arrays>" + AllSections() + "</arrays>", LoadResult::NoArrays},
        FileCase{"ModifierFirst", Document(Modifier() + Configuration() + UsageID()),
                 LoadResult::NoConfiguration},
        FileCase{"CommentBeforeConfiguration", Document("<!-- x -->" + AllSections()),
                 LoadResult::NoConfiguration},
        FileCase{"TextBeforeConfiguration", Document("stray" + AllSections()),
                 LoadResult::NoConfiguration},
        FileCase{"InstructionNamedConfiguration", Document("<?Configuration x?>" + AllSections()),
                 LoadResult::NoConfiguration},
        FileCase{"OnlyConfiguration", Document(Configuration()), LoadResult::NoModifier},
        FileCase{"ModifierMissing", Document(Configuration() + UsageID()), LoadResult::NoModifier},
        FileCase{"UsageIDMissing", Document(Configuration() + Modifier()), LoadResult::NoUsageID},
        FileCase{"UsageIDInOtherCase",
                 Document(Configuration() + Modifier() + Element("UsageId", Values('u', 96))),
                 LoadResult::NoUsageID},
        FileCase{"ConfigurationShort",
                 Document(Configuration(Values('c', 47)) + Modifier() + UsageID()),
                 LoadResult::CountConfiguration},
        FileCase{"ConfigurationLong",
                 Document(Configuration(Values('c', 49)) + Modifier() + UsageID()),
                 LoadResult::CountConfiguration},
        FileCase{
            "C1BeforeC0",
            Document(Configuration(Element("c1", "1") + Element("c0", "0") + Values('c', 48, 2)) +
                     Modifier() + UsageID()),
            LoadResult::CountConfiguration},
        FileCase{"ValuesInCapitals",
                 Document(Configuration(Values('C', 48)) + Modifier() + UsageID()),
                 LoadResult::CountConfiguration},
        FileCase{"ModifierShort", Document(Configuration() + Modifier(Values('m', 95)) + UsageID()),
                 LoadResult::CountModifier},
        FileCase{"ModifierWithUsageValues",
                 Document(Configuration() + Modifier(Values('u', 96)) + UsageID()),
                 LoadResult::CountModifier},
        FileCase{"UsageIDLong", Document(Configuration() + Modifier() + UsageID(Values('u', 97))),
                 LoadResult::CountUsageID},
        FileCase{"FourthSection", Document(AllSections() + kFourthSection),
                 LoadResult::NoConfiguration},
        FileCase{"SecondConfiguration", Document(AllSections() + Configuration()),
                 LoadResult::CountConfiguration},
        FileCase{"CommentAfterUsageID", Document(AllSections() + "<!-- end -->"),
                 LoadResult::NoConfiguration},
        FileCase{"DeepNesting", Document(Nested(2000)), LoadResult::NoConfiguration},
        FileCase{"NothingButMarkup", "<Arrays>" + std::string(1000000, '<'),
                 LoadResult::CantLoadFile},
        FileCase{"TextAfterUsageID", Document(AllSections() + "end"), LoadResult::NoConfiguration}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32  // Windows: WindowsFileTest.cpp
TEST_F(LoadTest, UnreadableFilesCantBeLoaded) {
    folder.Write("locked.xml", Document(AllSections()));
    // Comes after the write, since the file can't be opened for writing once it has no
    // permissions.
    std::filesystem::permissions(folder.path() / "locked.xml", std::filesystem::perms::none);
    // Larger than any configuration file could be; sparse, so it costs no disk.
    folder.Write("huge.xml", "");
    // resize_file needs an existing file, hence the empty write before it. It extends the file to
    // 64 MiB.
    std::filesystem::resize_file(folder.path() / "huge.xml", 64 * 1024 * 1024);

    // Four ways to fail before any parsing: no such file, a folder, a file too large and one
    // without read permission.
    for (const char* name : {"missing.xml", ".", "huge.xml", "locked.xml"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.File(name);
        // Root could read locked.xml in spite of its permissions, so the load runs in a child
        // without root.
        const int result = testsupport::RunInChild(testsupport::kWithoutRoot, [&] {
            const LoadResult loaded = file::LoadConfiguration(path, image);
            // What the child does to the image isn't visible in the parent, so the comparison has
            // to happen here. Only a number comes back: the load result, or -2 if the image
            // changed.
            return image == testsupport::UntouchedImage() ? static_cast<int>(loaded) : -2;
        });
        EXPECT_EQ(result, static_cast<int>(LoadResult::CantLoadFile));
    }
}
#endif

// wx would log a parse error to stderr, or show it in a message box in the window.
TEST_F(LoadTest, ABrokenFileIsReportedOnlyByItsResult) {
    // Capturing has to start before the first load, or its messages would go by unseen.
    testing::internal::CaptureStderr();
    // Both elements are left open, which makes this a parse error; the next load fails earlier,
    // for want of a file.
    EXPECT_EQ(Load("<Arrays><Configuration>"), LoadResult::CantLoadFile);
    EXPECT_EQ(file::LoadConfiguration(folder.File("missing.xml"), image), LoadResult::CantLoadFile);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// ---- files that load ----

TEST_F(LoadTest, LoadsEveryByteOfAWellFormedFile) {
    EXPECT_EQ(Load(Document(AllSections())), LoadResult::Loaded);
    EXPECT_EQ(image, testsupport::IndexImage());
}

// An Arrays without sections is a successful load of nothing.
TEST_F(LoadTest, EmptyArraysLoadsNothing) {
    // Blanks and line breaks alone count as no content, unlike the stray text of
    // TextBeforeConfiguration, which fails.
    for (const char* text : {"<Arrays/>", "<Arrays></Arrays>", "<Arrays>\n  \n\t</Arrays>"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Load(text), LoadResult::Loaded);
        EXPECT_EQ(image, testsupport::UntouchedImage());
    }
}

class AcceptedFileTest : public LoadTest, public testing::WithParamInterface<FileCase> {};

// Other writers' files differ in layout and may carry more than values.
TEST_P(AcceptedFileTest, LoadsTheValues) {
    // Loaded is expected outright, not taken from the row, so every text in this table has to
    // load.
    EXPECT_EQ(Load(GetParam().text), LoadResult::Loaded);
    EXPECT_EQ(image, testsupport::IndexImage());
}

// Inside a section, comments, text and elements with other names are skipped, though the same
// things between sections make a load fail. Names must match exactly: c07 is not c7, and u0 in
// Modifier is not one of its values, so neither 9 reaches the image. The row names become part of
// the test names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedFileTest,
    testing::Values(
        FileCase{"NoDeclaration", Element("Arrays", AllSections()), LoadResult::Loaded},
        FileCase{
            "CommentsAroundArrays",
            "<?xml version=\"1.0\"?>\n<!-- a -->" + Element("Arrays", AllSections()) + "<!-- b -->",
            LoadResult::Loaded},
        FileCase{
            "CommentAmongValues",
            Document(Configuration("<!-- first -->" + Values('c', 48)) + Modifier() + UsageID()),
            LoadResult::Loaded},
        FileCase{"TextAmongValues",
                 Document(Configuration(Values('c', 48) + "stray") + Modifier() + UsageID()),
                 LoadResult::Loaded},
        FileCase{"OtherElementsAmongValues",
                 Document(Configuration("<note>9</note><c07>9</c07>" + Values('c', 48)) +
                          Modifier("<u0>9</u0>" + Values('m', 96)) + UsageID()),
                 LoadResult::Loaded},
        FileCase{"BlanksBetweenEverything",
                 Document("\n  " + Configuration("\n    " + Values('c', 48) + "\n  ") + "\n  " +
                          Modifier() + "\t" + UsageID() + "\n"),
                 LoadResult::Loaded},
        FileCase{"Attributes",
                 Document("<Configuration id=\"1\">" + Values('c', 48) + "</Configuration>" +
                          Modifier() + UsageID()),
                 LoadResult::Loaded}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- numbers: the low 8 bits of the number read as a plain decimal conversion reads it ----

struct ValueCase {
    // Raw XML placed between the tags of c5, so it may hold markup, CDATA or character references
    // as well as digits.
    const char* content;
    uint8_t stored;
};

class ValueTest : public LoadTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(ValueTest, StoresTheLowByteOfTheNumber) {
    const std::string values = Values('c', 48);
    const std::string five = Element("c5", "5");
    std::string configuration = values;
    // The search includes the tags, so it finds c5 and no other element holding a 5. If Values
    // stopped writing c5 as 5, find would return npos and replace would throw.
    configuration.replace(values.find(five), five.size(), Element("c5", GetParam().content));

    // ASSERT, because comparing the image says nothing about the number if the file didn't load.
    ASSERT_EQ(Load(Document(Configuration(configuration) + Modifier() + UsageID())),
              LoadResult::Loaded);
    model::ConfigImage expected = testsupport::IndexImage();
    // Index 5 belongs to c5. All other bytes keep their IndexImage values, so a number that spills
    // into a neighbour is noticed.
    expected.Configuration[5] = GetParam().stored;
    EXPECT_EQ(image, expected);
}

// Reading skips leading blanks and stops at the first character that doesn't fit: "12abc" gives
// 12, and "- 3" gives 0 because a blank follows the sign. 256 wraps to 0 and -1 to 255;
// 123456789012 leaves 20, its negative 236. The 26 nines exceed 64 bits and expect 255, the low
// byte of the largest signed value. The two character references spell 3 and 4, and <b/> is passed
// over.
INSTANTIATE_TEST_SUITE_P(Numbers, ValueTest,
                         testing::Values(ValueCase{"0", 0}, ValueCase{"255", 255},
                                         ValueCase{"256", 0}, ValueCase{"-1", 255},
                                         ValueCase{"", 0}, ValueCase{" 007 ", 7},
                                         ValueCase{"+5", 5}, ValueCase{"\n\t42\n", 42},
                                         ValueCase{"123456789012", 123456789012 % 256},
                                         ValueCase{"-123456789012", 256 - 123456789012 % 256},
                                         ValueCase{"99999999999999999999999999", 255},
                                         ValueCase{"12abc", 12}, ValueCase{"abc", 0},
                                         ValueCase{"- 3", 0}, ValueCase{"<![CDATA[ 77]]>", 77},
                                         ValueCase{"&#x33;&#x34;", 34}, ValueCase{"<b/>6", 6}));

}  // namespace
