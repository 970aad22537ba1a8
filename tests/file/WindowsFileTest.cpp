// Saving and loading on Windows: wide-character paths, the atomic replace, and the Windows
// counterparts of what the POSIX tests check with umasks, FIFOs and devices.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <set>
#include <string>

#include "file/ConfigFile.h"
#include "file/SafeFileWrite.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XmlText.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// A handle that Windows closes when the test ends, however it ends.
struct Handle {
    explicit Handle(HANDLE h) : value(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    void Close() {
        if (value != INVALID_HANDLE_VALUE) ::CloseHandle(value);
        value = INVALID_HANDLE_VALUE;
    }
    HANDLE value;
};

class WindowsFileTest : public testing::Test {
  protected:
    TempFolder folder;
    model::ConfigImage saved = testsupport::IndexImage();
    model::ConfigImage image = testsupport::UntouchedImage();
};

// A user name with letters beyond ASCII puts them into every path the dialogs give.
TEST_F(WindowsFileTest, SavesAndLoadsInAFolderWithNonAsciiLetters) {
    for (const char8_t* name : {u8"Jürgen Ødegård", u8"Пользователь", u8"設定 ファイル"}) {
        const fs::path subfolder = folder.path() / name;
        fs::create_directory(subfolder);
        const fs::path target = subfolder / u8"Konfiguration-é.xml";
        SCOPED_TRACE(Utf8(target));

        ASSERT_TRUE(file::SaveConfiguration(saved, Utf8(target)));
        EXPECT_TRUE(fs::is_regular_file(target));
        image = testsupport::UntouchedImage();
        EXPECT_EQ(file::LoadConfiguration(Utf8(target), image), file::LoadResult::Loaded);
        EXPECT_EQ(image, saved);
    }
}

TEST_F(WindowsFileTest, ReplacesAFileWhollyAndLeavesNothingBehind) {
    folder.Write("config.xml", "the old file");
    ASSERT_TRUE(file::SaveConfiguration(saved, folder.File("config.xml")));
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"config.xml"});
    EXPECT_EQ(file::LoadConfiguration(folder.File("config.xml"), image), file::LoadResult::Loaded);
    EXPECT_EQ(image, saved);
}

// A new file takes a free name only: a file that has the name stays as it was.
TEST_F(WindowsFileTest, ANewFileNeverTakesANameThatIsTaken) {
    folder.Write("taken.xml", "the old file");
    EXPECT_EQ(file::WriteNewFile(folder.path() / "taken.xml", "new contents"),
              file::NewFileResult::NameTaken);
    EXPECT_EQ(folder.Read("taken.xml"), "the old file");
    EXPECT_EQ(file::WriteNewFile(folder.path() / "free.xml", "new contents"),
              file::NewFileResult::Written);
    EXPECT_EQ(folder.Read("free.xml"), "new contents");
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"free.xml", "taken.xml"}));
}

// What the umask and permission tests check elsewhere: a file the user may not write is not
// replaced behind the user's back.
TEST_F(WindowsFileTest, AReadOnlyFileIsNotReplaced) {
    folder.Write("config.xml", "the old file");
    ASSERT_TRUE(
        ::SetFileAttributesW((folder.path() / "config.xml").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(file::SaveConfiguration(saved, folder.File("config.xml")));
    EXPECT_EQ(folder.Read("config.xml"), "the old file");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"config.xml"});
    ::SetFileAttributesW((folder.path() / "config.xml").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Another program that holds the file open without sharing it: both fail and nothing changes.
TEST_F(WindowsFileTest, AFileHeldByAnotherProgramIsNeitherReplacedNorLoaded) {
    folder.Write("config.xml", testsupport::Document(testsupport::AllSections()));
    const std::string before = folder.Read("config.xml");
    Handle held(::CreateFileW((folder.path() / "config.xml").c_str(), GENERIC_READ | GENERIC_WRITE,
                              0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(held.value, INVALID_HANDLE_VALUE);

    EXPECT_FALSE(file::SaveConfiguration(saved, folder.File("config.xml")));
    EXPECT_EQ(file::LoadConfiguration(folder.File("config.xml"), image),
              file::LoadResult::CantLoadFile);
    EXPECT_EQ(image, testsupport::UntouchedImage());
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"config.xml"});
    held.Close();
    EXPECT_EQ(folder.Read("config.xml"), before);
}

// The counterparts of FIFOs and devices: a pipe that nobody writes to, the null device and a
// folder are refused at once, without waiting for data.
TEST_F(WindowsFileTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    const std::wstring pipeName =
        L"\\\\.\\pipe\\encoderboard-test-" + std::to_wstring(::GetCurrentProcessId());
    const Handle pipe(::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr));
    ASSERT_NE(pipe.value, INVALID_HANDLE_VALUE);
    fs::create_directory(folder.path() / "folder.xml");

    for (const std::string& path :
         {Utf8(fs::path(pipeName)), std::string("NUL"), folder.File("folder.xml")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(file::LoadConfiguration(path, image), file::LoadResult::CantLoadFile);
        EXPECT_EQ(image, testsupport::UntouchedImage());
    }
}

TEST_F(WindowsFileTest, AMissingOrHugeFileCantBeLoaded) {
    folder.Write("huge.xml", "");
    fs::resize_file(folder.path() / "huge.xml", 64 * 1024 * 1024);
    for (const char* name : {"missing.xml", "huge.xml"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(file::LoadConfiguration(folder.File(name), image),
                  file::LoadResult::CantLoadFile);
        EXPECT_EQ(image, testsupport::UntouchedImage());
    }
}

}  // namespace
