// Every load answers at once: files beyond the limits that keep wx's parser fast are refused
// before parsing, and so is anything that is not a regular file, without waiting for it.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>
#include <string>

#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif
#include "LoadFixture.h"
#include "file/ConfigFile.h"
#include "tests/support/LimitFiles.h"

namespace {

namespace fs = std::filesystem;
using file::LoadResult;
using testsupport::LoadTest;

struct LimitCase {
    const char* name;
    std::function<std::string(size_t)> fileWith;  // a file holding exactly that much
    size_t limit;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
    return out << c.name;
}

class LoadLimitTest : public LoadTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(LoadLimitTest, LoadsAFileOnTheLimitAndRefusesOneJustOver) {
    const std::string onTheLimit = GetParam().fileWith(GetParam().limit);
    EXPECT_EQ(Load(onTheLimit), LoadResult::Loaded);
    EXPECT_EQ(image, testsupport::IndexImage());

    image = testsupport::UntouchedImage();
    const std::string justOver = GetParam().fileWith(GetParam().limit + 1);
    EXPECT_EQ(Load(justOver), LoadResult::CantLoadFile);
    EXPECT_EQ(image, testsupport::UntouchedImage());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LoadLimitTest,
    testing::Values(LimitCase{"Size", testsupport::FileOfSize, file::kLargestFile},
                    // The number of '<' bounds how deep a file can nest, and with it the stack
                    // wx needs to free the document.
                    LimitCase{"Markup", testsupport::FileWithMarkup, file::kMostMarkup},
                    // A run is what wx's parser takes in pieces and copies whole for each one.
                    LimitCase{"BlanksAroundAValue", testsupport::FileWithValueRun,
                              file::kLongestRun},
                    LimitCase{"Attributes", testsupport::FileWithAttributeRun, file::kLongestRun},
                    LimitCase{"Comment", testsupport::FileWithCommentRun, file::kLongestRun},
                    // wx grows a CDATA section as one node, whatever '<' it holds.
                    LimitCase{"Cdata", testsupport::FileWithCdataRun, file::kLongestRun}),
    [](const auto& info) { return std::string(info.param.name); });

// The files the benchmark times: they must really be on the limits, and loadable.
TEST_F(LoadTest, TheHeaviestFilesWithinTheLimitsLoad) {
    for (const testsupport::HeavyFile& heavy : testsupport::HeaviestFiles()) {
        SCOPED_TRACE(heavy.name);
        EXPECT_EQ(heavy.text.size(), file::kLargestFile);
        EXPECT_EQ(Load(heavy.text), LoadResult::Loaded);
        EXPECT_EQ(image, testsupport::IndexImage());
        image = testsupport::UntouchedImage();
    }
}

// wx would take each of these in thousands of pieces, copying the node whole for every one.
TEST_F(LoadTest, OneRunAsLongAsTheFileIsRefusedBeforeParsing) {
    for (const testsupport::HeavyFile& oneRun : testsupport::OneRunFiles()) {
        SCOPED_TRACE(oneRun.name);
        EXPECT_EQ(oneRun.text.size(), file::kLargestFile);
        EXPECT_FALSE(file::WithinLoadLimits(oneRun.text));
        EXPECT_EQ(Load(oneRun.text), LoadResult::CantLoadFile);
        EXPECT_EQ(image, testsupport::UntouchedImage());
    }
}

#ifndef _WIN32  // Windows: WindowsFileTest.cpp
// A FIFO without a writer or a device would keep a plain open or read waiting, or reading,
// forever; the load runs in a child that is killed if it hangs.
TEST_F(LoadTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo(folder.File("fifo.xml").c_str(), 0666), 0);
    fs::create_symlink("fifo.xml", folder.path() / "link-to-fifo.xml");
    fs::create_directory(folder.path() / "folder.xml");

    for (const char* name :
         {"fifo.xml", "link-to-fifo.xml", "folder.xml", "/dev/zero", "/dev/null", "/dev/urandom"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.File(name);  // an absolute name stays as it is
        const int result = testsupport::RunInChild(testsupport::kWithoutRootNeverHanging, [&] {
            const LoadResult loaded = file::LoadConfiguration(path, image);
            return image == testsupport::UntouchedImage() ? static_cast<int>(loaded) : -2;
        });
        EXPECT_EQ(result, static_cast<int>(LoadResult::CantLoadFile));
    }
}
#endif

#ifndef _WIN32  // Windows lets only privileged users make links, and Wine none at all.
TEST_F(LoadTest, ALinkToAFileLoadsTheFile) {
    folder.Write("real.xml", testsupport::Document(testsupport::AllSections()));
    fs::create_symlink("real.xml", folder.path() / "link.xml");
    EXPECT_EQ(file::LoadConfiguration(folder.File("link.xml"), image), LoadResult::Loaded);
    EXPECT_EQ(image, testsupport::IndexImage());
}
#endif

}  // namespace
