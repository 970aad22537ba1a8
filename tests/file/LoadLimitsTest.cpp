// Every load answers at once: files beyond the limits that keep wx's parser fast are refused
// before parsing, and so is anything that is not a regular file, without waiting for it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ChildProcess.h"
#include "LimitFiles.h"
#include "LoadFixture.h"
#include "file/ConfigFile.h"

namespace {

namespace fs = std::filesystem;
using file::LoadResult;
using testing_files::LoadTest;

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
    EXPECT_EQ(image, testing_files::IndexImage());

    image = testing_files::PatternImage();
    const std::string justOver = GetParam().fileWith(GetParam().limit + 1);
    EXPECT_EQ(Load(justOver), LoadResult::CantLoadFile);
    EXPECT_EQ(image, testing_files::PatternImage());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LoadLimitTest,
    testing::Values(LimitCase{"Size", testing_files::FileOfSize, file::kLargestFile},
                    // The number of '<' bounds how deep a file can nest, and with it the stack
                    // wx needs to free the document.
                    LimitCase{"Markup", testing_files::FileWithMarkup, file::kMostMarkup},
                    // A run is what wx's parser takes in pieces and copies whole for each one.
                    LimitCase{"BlanksAroundAValue", testing_files::FileWithValueRun,
                              file::kLongestRun},
                    LimitCase{"Attributes", testing_files::FileWithAttributeRun, file::kLongestRun},
                    LimitCase{"Comment", testing_files::FileWithCommentRun, file::kLongestRun}),
    [](const auto& info) { return std::string(info.param.name); });

// The files the benchmark times: they must really be on the limits, and loadable.
TEST_F(LoadTest, TheHeaviestFilesWithinTheLimitsLoad) {
    for (const testing_files::HeavyFile& heavy : testing_files::HeaviestFiles()) {
        SCOPED_TRACE(heavy.name);
        EXPECT_EQ(heavy.text.size(), file::kLargestFile);
        EXPECT_EQ(Load(heavy.text), LoadResult::Loaded);
        EXPECT_EQ(image, testing_files::IndexImage());
        image = testing_files::PatternImage();
    }
}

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
        const int result = testing_files::RunInChild(testing_files::kWithoutRootNeverHanging, [&] {
            const LoadResult loaded = file::LoadConfiguration(path, image);
            return image == testing_files::PatternImage() ? static_cast<int>(loaded) : -2;
        });
        EXPECT_EQ(result, static_cast<int>(LoadResult::CantLoadFile));
    }
}

TEST_F(LoadTest, ALinkToAFileLoadsTheFile) {
    folder.Write("real.xml", testing_files::Document(testing_files::AllSections()));
    fs::create_symlink("real.xml", folder.path() / "link.xml");
    EXPECT_EQ(file::LoadConfiguration(folder.File("link.xml"), image), LoadResult::Loaded);
    EXPECT_EQ(image, testing_files::IndexImage());
}

}  // namespace
