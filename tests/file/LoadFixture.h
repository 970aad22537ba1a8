// A fresh image and folder for one load test; every file is loaded both from disk and from memory.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "file/ConfigFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XmlText.h"

namespace file {
// Failures name the outcome by its status text.
inline void PrintTo(LoadResult result, std::ostream* out) {
    *out << '"' << StatusText(result) << '"';
}
}  // namespace file

namespace testsupport {

class LoadTest : public testing::Test {
  protected:
    // Loads `text` through a file and from memory; both must agree.
    file::LoadResult Load(const std::string& text) {
        folder.Write("config.xml", text);
        model::ConfigImage fromMemory = image;
        const file::LoadResult memoryResult = file::LoadConfigurationFromBuffer(text, fromMemory);
        const file::LoadResult result = file::LoadConfiguration(folder.File("config.xml"), image);
        EXPECT_EQ(memoryResult, result);
        EXPECT_EQ(fromMemory, image);
        return result;
    }

    TempFolder folder;
    model::ConfigImage image = UntouchedImage();
};

}  // namespace testsupport
