// The ".xml" a typed name gets, and the status texts of the file operations.
#include <gtest/gtest.h>

#include <string>

#include "file/ConfigFile.h"

namespace {

struct NameCase {
    std::string typed;
    std::string saved;
};

class XmlExtensionTest : public testing::TestWithParam<NameCase> {};

TEST_P(XmlExtensionTest, AppendsXmlOnlyWithoutAnExtension) {
    EXPECT_EQ(file::WithXmlExtension(GetParam().typed), GetParam().saved);
}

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

TEST(StatusTextTest, EveryOutcomeHasItsOwnText) {
    using file::LoadResult;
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

}  // namespace
